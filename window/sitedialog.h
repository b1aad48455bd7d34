#pragma once

#include "site/registry.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>

class PushBut1;
class QLabel;
class QLineEdit;
class QTableWidget;
class OperationScope;
class OperationWorker;

// The site's units as the registry knows them, and the registry itself: where it is (an SQLite
// file, or the server the site's stations share), who works at this station, the units of the
// network (today's first), a check for duplicate local IDs and open reservations, and an export
// for a spreadsheet. The page owns the registry; the dialog asks it for one each time, since
// choosing another location makes another. Its registry calls run on the window's worker
// thread; the dialog takes no input until each has answered.
class SiteDialog : public QDialog
{
    Q_OBJECT

public:
    struct Host
    {
        std::function<Registry &()> registry;
        // Takes a location's text; `done` gets why it is refused, or nothing. The location is
        // tried on the worker thread.
        std::function<void(const QString &text, std::function<void(const QString &)> done)>
            useLocation;
        std::function<QString()> locationText;
        // Makes a new registry at the path and uses it; `done` gets why it cannot, or nothing.
        std::function<void(const QString &path, std::function<void(const QString &)> done)>
            newRegistry;
        // A new registry's file; empty: cancelled.
        std::function<QString()> askNewPath;
        std::function<void(const QString &name)> setOperatorName;
        // This station's name in the registry; empty: the host name.
        std::function<void(const QString &name)> setStation;
        // A file to export to; empty: cancelled.
        std::function<QString(const QString &suggested)> askExportPath;
        // Releases an open reservation once the user confirmed that no unit holds it.
        std::function<bool(const QString &question)> confirm;
        // Opens the report for the network; null where there is none.
        std::function<void(const QString &networkId)> report;
        // Runs the registry calls; the registry lives on its thread.
        OperationWorker *worker = nullptr;
    };

    enum Column {
        LabelColumn,
        LocalIdColumn,
        VerdictColumn,
        TimeColumn,
        StationColumn,
        OperatorColumn,
        ColumnCount
    };

    SiteDialog(const Host &host, const QString &networkId, QWidget *parent = nullptr);
    ~SiteDialog() override;

    void refresh();
    void check();
    void exportCsv();
    void useLocation();
    void makeRegistry();

    QTableWidget *table() const { return m_table; }
    QLabel *message() const { return m_message; }
    QLineEdit *locationEdit() const { return m_location; }
    QLineEdit *operatorEdit() const { return m_operator; }
    QLineEdit *stationEdit() const { return m_station; }

private:
    void say(const QString &text, bool good);
    // What a new registry's making said, once the list of its units is shown.
    void sayMade();
    // Runs the call on the worker and `done` with its result here, input dropped meanwhile.
    template <typename Call, typename Done> void onWorker(Call call, Done done);
    void showUnits(const registry::Result<QList<registry::Unit>> &units);
    void showFindings(const registry::Result<registry::Findings> &findings);

    Host m_host;
    QString m_networkId;
    QLineEdit *m_location = nullptr;
    QLineEdit *m_operator = nullptr;
    QLineEdit *m_station = nullptr;
    QTableWidget *m_table = nullptr;
    QLabel *m_message = nullptr;
    QList<registry::Unit> m_open; // reservations left open, from the last check
    std::unique_ptr<OperationScope> m_operation;
    QString m_made;
};
