#pragma once

#include "report/report.h"
#include "site/registrylocation.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class PushBut1;
class QDateEdit;
class QLabel;
class Registry;
class OperationScope;
class OperationWorker;

// The handover report of one network, saved as PDF or as an HTML page: the user picks the first
// day (today unless changed) and the file. The registry is read when a report is made: on the
// window's worker thread when the dialog has one, else on this thread. What went wrong is said
// under the buttons.
class ReportDialog : public QDialog
{
    Q_OBJECT

public:
    enum class Format { Pdf, Html };

    ReportDialog(const RegistryLocation &location, const QString &networkId,
                 QWidget *parent = nullptr);
    ~ReportDialog() override;

    // Makes the report from the chosen day to now and writes it to path, on this thread. The
    // reason when not; it is also shown in the dialog.
    std::optional<QString> saveTo(const QString &path, Format format);
    // The Save buttons read the registry here; not owned.
    void setWorker(OperationWorker *worker);

    QDateEdit *sinceEdit() const { return m_since; }
    QLabel *outcomeLabel() const { return m_outcome; }

    // The file dialog; tests put their own answer here. Empty: cancelled.
    std::function<QString(const QString &suggested, Format format)> askSavePath;

private:
    void save(Format format);
    void showOutcome(const QString &text, bool fault);
    report::Query query() const;
    std::optional<QString> refused(const QString &path, Format format);
    std::optional<QString> write(const QString &path, Format format,
                                 const registry::Result<report::Report> &made);

    RegistryLocation m_location;
    std::unique_ptr<Registry> m_registry;
    OperationWorker *m_worker = nullptr;
    std::unique_ptr<OperationScope> m_operation;
    QString m_networkId;
    QDateEdit *m_since = nullptr;
    QLabel *m_outcome = nullptr;
    PushBut1 *m_savePdf = nullptr;
    PushBut1 *m_saveHtml = nullptr;
    PushBut1 *m_close = nullptr;
};
