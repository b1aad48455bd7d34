#include "window/dialogbutton.h"

#include "window/fonts.h"
#include "window/hoverbutton.h"

#include <algorithm>

PushBut1 *dialogButton(QWidget *parent, const char *name, const QString &text,
                       const QString &description)
{
    auto *button = new PushBut1(parent);
    button->setObjectName(QLatin1String(name));
    button->setFont(font_but3());
    button->setText(text);
    button->setAccessibleDescription(description);
    button->setFixedHeight(45);
    // Never narrower than its text: a wrapped message beside it in the row gives way instead.
    button->setMinimumWidth(std::max(130, button->sizeHint().width()));
    return button;
}
