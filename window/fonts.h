#pragma once

#include <QFont>

// The program's three fonts, made once on first use and never changed. Where the family is
// missing, the toolkit substitutes its own.
const QFont &font_but();
const QFont &font_but2();
const QFont &font_but3();

// Sizes the three fonts by the factor, from their point sizes; before any widget uses them.
void scaleFonts(qreal factor);
