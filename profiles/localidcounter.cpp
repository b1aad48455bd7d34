/*
 * Keeps one profile's next local ID in QSettings. The constructor settles the profile's group and
 * picks up the stored next ID if it belongs to the same start; next() reads it, and advance() and
 * reset() change it and write it back through store(). An empty m_next means used up, and is
 * stored as an empty text.
 */
#include "profiles/localidcounter.h"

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
    : m_store(store), m_step(rule.step)
{
    // A path holds "/", which QSettings reads as a group separator.
    m_group = groupPrefix + QString::fromLatin1(
                                QUrl::toPercentEncoding(QFileInfo(profilePath).absoluteFilePath()));
    // A rule value that is not an ID leaves the start empty, and with it the next ID.
    const auto start = hexid::value(rule.value);
    m_start = start ? fourDigits(*start) : QString();
    m_next = m_start.isEmpty() ? std::nullopt : std::optional<QString>(m_start);
    if (!m_store)
        return;
    m_store->beginGroup(m_group);
    const bool sameStart = m_store->value(keyStart).toString() == m_start;
    const bool stored = m_store->contains(keyNext);
    const QString next = m_store->value(keyNext).toString();
    m_store->endGroup();
    // A key present but empty means used up, while a missing key means never stored, so contains()
    // has to be asked apart from the value.
    if (sameStart && stored)
        m_next = next.isEmpty() ? std::nullopt : hexid::normalized(next);
}

std::optional<QString> LocalIdCounter::next() const
{
    return m_next;
}

std::optional<QString> LocalIdCounter::advance()
{
    if (!m_next)
        return QStringLiteral("The local-ID counter is used up: it has given its last ID");
    const QString given = *m_next;
    m_next = stepped(given, m_step);
    // Stored before the error is returned, so the counter is still used up after a restart.
    store();
    if (!m_next)
        return QStringLiteral("The local-ID counter is used up: %1 + %2 passes FFFF")
            .arg(given)
            .arg(m_step);
    return std::nullopt;
}

void LocalIdCounter::reset()
{
    m_next = m_start.isEmpty() ? std::nullopt : std::optional<QString>(m_start);
    store();
}

std::optional<QString> LocalIdCounter::stepped(const QString &id, int step)
{
    const auto value = hexid::value(id);
    if (!value || step < 1)
        return std::nullopt;
    // Summed in 32 bits so the overflow can be seen: FFFE + 1 gives FFFF, FFFE + 2 gives 10000 and
    // so nothing.
    const quint32 after = quint32(*value) + quint32(step);
    if (after > 0xFFFF)
        return std::nullopt;
    return fourDigits(after);
}

void LocalIdCounter::store()
{
    if (!m_store)
        return;
    m_store->beginGroup(m_group);
    m_store->setValue(keyStart, m_start);
    m_store->setValue(keyNext, m_next.value_or(QString()));
    m_store->endGroup();
    m_store->sync();
}
