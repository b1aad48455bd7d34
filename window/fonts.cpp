/*
 * Keeps three function-local fonts that the accessors hand out by const reference and scaleFonts()
 * resizes in place.
 */
#include "window/fonts.h"

static const QString family = QStringLiteral("Segoe UI Symbol");
static const int butPoints = 10;
static const int but2Points = 8;
static const int but3Points = 12;

static QFont &butFont()
{
    static QFont font(family, butPoints, 95);
    return font;
}

static QFont &but2Font()
{
    static QFont font(family, but2Points, 99);
    return font;
}

static QFont &but3Font()
{
    static QFont font(family, but3Points, 99);
    return font;
}

const QFont &font_but()
{
    return butFont();
}

const QFont &font_but2()
{
    return but2Font();
}

const QFont &font_but3()
{
    return but3Font();
}

void scaleFonts(qreal factor)
{
    if (qFuzzyCompare(factor, 1.0))
        return;
    // Sizes are computed from the constants, so repeated scaling does not compound: 10 points at
    // 1.25 give 12.5, hence the fractional setter.
    butFont().setPointSizeF(butPoints * factor);
    but2Font().setPointSizeF(but2Points * factor);
    but3Font().setPointSizeF(but3Points * factor);
}
