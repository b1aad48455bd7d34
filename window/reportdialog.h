#pragma once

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

// The handover report of one network, saved as PDF or as an HTML page: the user picks the first
// day (today unless changed) and the file. The registry is opened when a report is made, on
// this thread, and what went wrong is said under the buttons.
class ReportDialog : public QDialog
{
    Q_OBJECT

public:
    enum class Format { Pdf, Html };

    ReportDialog(const RegistryLocation &location, const QString &networkId,
                 QWidget *parent = nullptr);
    ~ReportDialog() override;

    // Makes the report from the chosen day to now and writes it to path. The reason when not;
    // it is also shown in the dialog.
    std::optional<QString> saveTo(const QString &path, Format format);

    QDateEdit *sinceEdit() const { return m_since; }
    QLabel *outcomeLabel() const { return m_outcome; }

    // The file dialog; tests put their own answer here. Empty: cancelled.
    std::function<QString(const QString &suggested, Format format)> askSavePath;

private:
    void save(Format format);
    void showOutcome(const QString &text, bool fault);

    std::unique_ptr<Registry> m_registry;
    QString m_networkId;
    QDateEdit *m_since = nullptr;
    QLabel *m_outcome = nullptr;
    PushBut1 *m_savePdf = nullptr;
    PushBut1 *m_saveHtml = nullptr;
    PushBut1 *m_close = nullptr;
};
