#include "window/statusline.h"

#include "window/styles.h"

#include "window/plaintooltip.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>

QString StatusLine::errorPrefix()
{
    return tr("✖ Error: ");
}

StatusLine::StatusLine(QWidget *parent) : QLabel(parent)
{
    // Replies from the unit end up in here: never rich text.
    setTextFormat(Qt::PlainText);
    // So that a message can be copied into a support e-mail.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setAccessibleDescription(tr("What the last operation did"));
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

QString StatusLine::displayText() const
{
    if (m_kind == Kind::Error)
        return errorPrefix() + m_message;
    return m_message;
}

void StatusLine::show(Kind kind, const QString &text)
{
    // Errors in red, outcomes that went well in the theme's green, steps in its violet; the
    // error's prefix says it in words too.
    if (kind != m_kind) {
        QString style = QLatin1String(styles::style_status);
        const char *colour = kind == Kind::Error  ? "color: rgba(255,80,80,255);"
                             : kind == Kind::Info ? "color: rgba(20,220,50,255);"
                                                  : nullptr;
        if (colour)
            style.replace(QLatin1String("color: rgba(200,140,255,255);"), QLatin1String(colour));
        setStyleSheet(style);
    }
    m_kind = kind;
    m_message = text;
    // Screen readers read the line out when its name changes; named first, the shortened text
    // that follows does not announce itself a second time.
    setAccessibleName(displayText());
    fit();
}

void StatusLine::fit()
{
    const QString full = displayText();
    const QString shown =
        fontMetrics().elidedText(full, Qt::ElideRight, std::max(0, contentsRect().width()));
    m_elided = shown != full;
    setText(shown);
    setToolTip(m_elided ? plainToolTip(full) : QString());
}

void StatusLine::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    fit();
}

void StatusLine::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fit();
}

void StatusLine::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    // With nothing selected, Copy takes the whole message, also the part that is cut off.
    menu.addAction(tr("Copy"), this, [this] {
        QGuiApplication::clipboard()->setText(hasSelectedText() && !m_elided ? selectedText()
                                                                             : displayText());
    });
    menu.exec(event->globalPos());
}
