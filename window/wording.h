#pragma once

#include "link/unitreading.h"
#include "site/sitewrite.h"
#include "text/phrase.h"
#include "write/unitwrite.h"

#include <QString>

// The window's words for what the engine reports: advice names the window's buttons.
namespace wording {

// What an operation says when no port is chosen: the English text, and as the window shows it.
inline constexpr char noPortSource[] = QT_TRANSLATE_NOOP(
    "wording", "No port to talk to: plug in the USB serial adapter and click Refresh Coms.");
inline const QString noPort = QString::fromUtf8(noPortSource);
QString noPortShown();

// The failure with the advice that goes with it, as one sentence or two.
QString say(const text::Phrase &failure, Advice advice);

// Why a write stopped short, with its advice; a write that sent nothing says so first.
QString failure(const unitwrite::Outcome &outcome);

// The question about a unit done before, for the dialog that asks it.
QString doneQuestion(const sitewrite::DoneQuestion &question);

// What the registry did not take of a write; empty when it took all.
QStringList registryNotes(const sitewrite::Result &written);

} // namespace wording
