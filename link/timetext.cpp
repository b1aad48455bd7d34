/*
 * Formats a time as local date and time followed by its UTC offset.
 */
#include "link/timetext.h"

namespace timetext {

QString withOffset(const QDateTime &time)
{
    const int offset = time.offsetFromUtc();
    // The sign is written separately, so the split works on the absolute value: -12600 s gives 210
    // minutes, hence "-03:30".
    const int minutes = qAbs(offset) / 60;
    return time.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) +
           (offset < 0 ? QLatin1Char('-') : QLatin1Char('+')) +
           QStringLiteral("%1:%2")
               .arg(minutes / 60, 2, 10, QLatin1Char('0'))
               .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

} // namespace timetext
