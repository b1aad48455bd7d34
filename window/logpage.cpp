/*
 * Shows the conversation log in a read-only view and saves it to a text file. The first show event
 * builds the view from the lines held so far; from then on the log's lineAdded signal extends it.
 * Saving takes its lines from the log itself, so saveTo works before the page has been shown.
 */
#include "window/logpage.h"

#include "link/transcript.h"
#include "window/conversationlog.h"
#include "window/fonts.h"
#include "window/plaindialogs.h"
#include "window/hoverbutton.h"
#include "window/statusline.h"
#include "window/styles.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QPlainTextEdit>

LogPage::LogPage(ConversationLog *log, StatusLine *status, QWidget *parent)
    : QWidget(parent), m_log(log), m_status(status)
{}

void LogPage::showEvent(QShowEvent *event)
{
    // Show events come again at each return to the page; the null test keeps build to one run.
    if (!m_view)
        build();
    QWidget::showEvent(event);
}

void LogPage::build()
{
    m_view = new QPlainTextEdit(this);
    m_view->setObjectName(QStringLiteral("logView"));
    m_view->setGeometry(20, 20, 950, 350);
    m_view->setFont(font_but());
    m_view->setStyleSheet(QLatin1String(styles::style_field));
    m_view->setReadOnly(true);
    m_view->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The view drops its oldest lines at the log's own limit. The limit is read once, here.
    m_view->setMaximumBlockCount(m_log->maxLines());
    m_view->setAccessibleName(tr("Conversation log"));
    m_view->setPlainText(m_log->lines().join(QLatin1Char('\n')));
    m_view->moveCursor(QTextCursor::End);
    // Connected after the text is filled in: lines already held come from lines(), later ones from
    // the signal, so none appears twice.
    connect(m_log, &ConversationLog::lineAdded, m_view, &QPlainTextEdit::appendPlainText);

    m_save = new PushBut1(this);
    m_save->setObjectName(QStringLiteral("saveLog"));
    m_save->setGeometry(20, 380, 200, 50);
    m_save->setFont(font_but3());
    m_save->setText(tr("Save log\u2026"));
    m_save->setAccessibleDescription(tr("Saves every line of the conversation log to a text file"));
    connect(m_save, &QPushButton::clicked, this, &LogPage::askAndSave);

    setTabOrder(m_view, m_save);
    // The page is already being shown when build runs, and children added to a visible parent stay
    // hidden until shown themselves.
    m_view->show();
    m_save->show();
}

void LogPage::askAndSave()
{
    const QString name =
        QStringLiteral("lora-log-%1.txt")
            .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss")));
    const QString path = plaindialogs::saveFileName(
        this, tr("Save log"), QDir::home().filePath(name), tr("Text files (*.txt);;All files (*)"));
    // An empty path means no file was chosen, and nothing is written.
    if (!path.isEmpty())
        saveTo(path);
}

bool LogPage::saveTo(const QString &path)
{
    // The lines carry the time of day only; the heading gives the day and where they came from.
    // It is part of the file, and stays English as the lines do.
    const QString port = m_port ? m_port() : QString();
    const QString heading = transcript::heading(
        QDateTime::currentDateTime(), QStringLiteral("lora-config  port %1")
                                          .arg(port.isEmpty() ? QStringLiteral("(none)") : port));
    // The result is empty on success; otherwise it holds the phrase for the status line, which may
    // itself be absent.
    const auto failure = transcript::save(path, QStringList{heading} + m_log->lines());
    if (m_status) {
        if (failure)
            m_status->showError(failure->shown());
        else
            m_status->showInfo(tr("Log saved to %1.").arg(QDir::toNativeSeparators(path)));
    }
    return !failure;
}
