#pragma once

#include "cli/commandline.h"
#include "cli/exitstatus.h"
#include "text/phrase.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

// The files a run writes besides the units: the record and the --log file. Both are checked
// before any port is opened, so that no unit is written that could not be recorded, and a log
// never lands on a file that was given for another purpose.
namespace runfiles {

// The reason the run may not start; nothing when it may. apply and set need a record that
// can be written; --log must not name the profile or a record file, also through a link.
std::optional<text::Phrase> check(const Invocation &invocation, const QString &recordFolder);

// The reason the log path is refused: it is the profile, or a record file of the folder.
std::optional<text::Phrase> checkLog(const QString &logPath, const QString &profilePath,
                                     const QString &recordFolder);

// The log's heading: when, the command line as run (arguments as QCoreApplication gives them,
// the program first) and the profile file, if one was given.
QStringList logHeading(const QDateTime &time, const QStringList &arguments,
                       const QString &profilePath);

// The log's last line of a run: its exit status, word and code.
QString logClosing(const QDateTime &time, ExitStatus status);

} // namespace runfiles
