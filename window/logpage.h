#pragma once

#include <QWidget>

#include <functional>

class ConversationLog;
class QPlainTextEdit;
class PushBut1;
class StatusLine;

// The "Log" tab: the conversation log as text, and a button that saves it. Its widgets are made
// the first time the page is shown, so that the window starts as fast as it did without it.
class LogPage : public QWidget
{
    Q_OBJECT

public:
    explicit LogPage(ConversationLog *log, StatusLine *status, QWidget *parent = nullptr);

    // Null until the page has been shown.
    QPlainTextEdit *view() const { return m_view; }
    PushBut1 *saveButton() const { return m_save; }

    // Where the saved log's heading finds the port the window talks to.
    void setPortSource(std::function<QString()> port) { m_port = std::move(port); }

    // Writes the log to the file, after a heading of the date, time and port, and says on the
    // status line how it went.
    bool saveTo(const QString &path);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void build();
    void askAndSave();

    ConversationLog *m_log = nullptr;
    StatusLine *m_status = nullptr;
    QPlainTextEdit *m_view = nullptr;
    PushBut1 *m_save = nullptr;
    std::function<QString()> m_port;
};
