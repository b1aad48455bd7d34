/*
 * Gives out local IDs from a start value in fixed steps and keeps the position in QSettings, in a
 * group named after the profile's absolute path. next only looks; advance moves on and saves. An
 * empty next_ means there is no ID to give, and it is stored as an empty text so that the end is
 * remembered too. Without a store the count lives only as long as the object.
 */
#include "commission/localidcounter.h"

#include "link/hexid.h"

#include <QFileInfo>
#include <QSettings>
#include <QUrl>

namespace {

const QString groupPrefix = QStringLiteral("localIdCounter/");
const QString keyStart = QStringLiteral("start");
const QString keyNext = QStringLiteral("next"); // empty once the counter is used up

QString fourDigits(quint32 value)
{
    return QStringLiteral("%1").arg(value, 4, 16, QLatin1Char('0')).toUpper();
}

} // namespace

LocalIdCounter::LocalIdCounter(QSettings *store, const QString &profilePath,
                               const LocalIdRule &rule)
    : store_(store), step_(rule.step)
{
    // A path holds "/", which QSettings reads as a group separator.
    group_ = groupPrefix + QString::fromLatin1(
                               QUrl::toPercentEncoding(QFileInfo(profilePath).absoluteFilePath()));
    const auto start = hexid::value(rule.value);
    start_ = start ? fourDigits(*start) : QString();
    next_ = start_.isEmpty() ? std::nullopt : std::optional<QString>(start_);
    if (!store_)
        return;
    store_->beginGroup(group_);
    // The stored position counts only for the same start: changing the rule from 0100 to 0200
    // begins again at 0200. The step is not compared, so a new step carries on from the stored ID.
    const bool sameStart = store_->value(keyStart).toString() == start_;
    const bool stored = store_->contains(keyNext);
    const QString next = store_->value(keyNext).toString();
    store_->endGroup();
    if (sameStart && stored)
        next_ = next.isEmpty() ? std::nullopt : hexid::normalized(next);
}

std::optional<QString> LocalIdCounter::next() const
{
    return next_;
}

std::optional<QString> LocalIdCounter::advance()
{
    if (!next_)
        return QStringLiteral("The local-ID counter is used up: it has given its last ID");
    const QString given = *next_;
    next_ = stepped(given, step_);
    store();
    if (!next_)
        return QStringLiteral("The local-ID counter is used up: %1 + %2 passes FFFF")
            .arg(given)
            .arg(step_);
    return std::nullopt;
}

void LocalIdCounter::reset()
{
    next_ = start_.isEmpty() ? std::nullopt : std::optional<QString>(start_);
    store();
}

std::optional<QString> LocalIdCounter::stepped(const QString &id, int step)
{
    const auto value = hexid::value(id);
    if (!value || step < 1)
        return std::nullopt;
    const quint32 after = quint32(*value) + quint32(step);
    // FFF0 + 15 gives FFFF, which is still an ID; FFF8 + 8 gives 10000 hex and ends the counter
    // instead of wrapping to 0000.
    if (after > 0xFFFF)
        return std::nullopt;
    return fourDigits(after);
}

void LocalIdCounter::store()
{
    if (!store_)
        return;
    store_->beginGroup(group_);
    store_->setValue(keyStart, start_);
    store_->setValue(keyNext, next_.value_or(QString()));
    store_->endGroup();
    store_->sync();
}
