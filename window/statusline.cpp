#include "statusline.h"

StatusLine::StatusLine(QWidget *parent) : QLabel(parent)
{
    // Replies from the unit end up in here: never rich text.
    setTextFormat(Qt::PlainText);
}

void StatusLine::showProgress(const QString &text)
{
    show(Kind::Progress, text);
}

void StatusLine::showInfo(const QString &text)
{
    show(Kind::Info, text);
}

void StatusLine::showError(const QString &text)
{
    show(Kind::Error, text);
}

void StatusLine::clearMessage()
{
    show(Kind::None, QString());
}

void StatusLine::show(Kind kind, const QString &text)
{
    m_kind = kind;
    m_message = text;
    setText(text);
}
