#pragma once

#include "text/phrase.h"

#include <QList>
#include <QStringList>

namespace text {

// How the items of a list are set apart: "Channel, SF" or, where the items hold commas
// themselves, "SF (sent 12, the unit holds 9); Channel (…)".
enum class Separator { Comma, Semicolon };

// The items one after another, each separator a phrase of its own so that a language may set
// its lists otherwise. An empty list is an empty phrase.
Phrase listOf(const QList<Phrase> &items, Separator separator = Separator::Comma);
// Facts (names, values) as a list.
Phrase listOf(const QStringList &items, Separator separator = Separator::Comma);

} // namespace text
