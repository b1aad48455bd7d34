#include "fonts.h"

static const QString family = QStringLiteral("Segoe UI Symbol");

const QFont &font_but()
{
    static const QFont font(family, 10, 95);
    return font;
}

const QFont &font_but2()
{
    static const QFont font(family, 8, 99);
    return font;
}

const QFont &font_but3()
{
    static const QFont font(family, 12, 99);
    return font;
}
