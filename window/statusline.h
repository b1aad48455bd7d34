#pragma once

#include <QLabel>

// One line under the header that tells the technician what an operation is doing and how it
// ended. It keeps the whole message even where the label has to shorten what it shows.
class StatusLine : public QLabel
{
    Q_OBJECT

public:
    enum class Kind { None, Progress, Info, Error };

    explicit StatusLine(QWidget *parent = nullptr);

    void showProgress(const QString &text);
    void showInfo(const QString &text);
    void showError(const QString &text);
    void clearMessage();

    QString message() const { return m_message; }
    Kind kind() const { return m_kind; }

private:
    void show(Kind kind, const QString &text);

    QString m_message;
    Kind m_kind = Kind::None;
};
