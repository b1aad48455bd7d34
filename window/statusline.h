#pragma once

#include <QLabel>

// One line under the header that tells the technician what an operation is doing and how it
// ended. It keeps the whole message even where the label has to shorten what it shows: the
// shortened line carries the whole of it as a tooltip, and "Copy" copies all of it.
class StatusLine : public QLabel
{
    Q_OBJECT

public:
    enum class Kind { None, Progress, Info, Error };

    // Errors say so in words and with a sign: the line's colour alone does not tell them apart.
    static QString errorPrefix();

    explicit StatusLine(QWidget *parent = nullptr);

    void showProgress(const QString &text);
    void showInfo(const QString &text);
    void showError(const QString &text);
    void clearMessage();

    QString message() const { return m_message; }
    Kind kind() const { return m_kind; }
    // The message as the line shows it in full, with the error prefix where there is one.
    QString displayText() const;
    bool isElided() const { return m_elided; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void show(Kind kind, const QString &text);
    void fit();

    QString m_message;
    Kind m_kind = Kind::None;
    bool m_elided = false;
};
