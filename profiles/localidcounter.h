#pragma once

#include "profiles/profile.h"

#include <QString>

#include <optional>

class QSettings;

// The local-ID counter as earlier versions kept it, one per profile file in the settings
// (group "localIdCounter/<percent-encoded absolute path>", keys start and next). Local IDs now
// come from the unit registry, which carries these counters over once
// (Registry::importCounters); this class stays to read and write that store.
class LocalIdCounter
{
public:
    // The stored next ID of the profile at profilePath. It starts at the rule's start when
    // nothing is stored, or when the stored counter began at another start (the profile was
    // edited). store is not owned and must outlive the counter.
    LocalIdCounter(QSettings *store, const QString &profilePath, const LocalIdRule &rule);

    // The ID to give the next unit, four upper-case hex digits; nothing once the counter has
    // given FFFF (or the last ID below it that the step reaches).
    std::optional<QString> next() const;

    // After a verified Apply only: moves on by the step and stores the new next ID. Returns an
    // error when that passes FFFF; the counter wraps never, it is then used up.
    std::optional<QString> advance();

    // Back to the rule's start, stored.
    void reset();

    int step() const { return m_step; }

    // The ID step after id; nothing when it would pass FFFF or id is not an ID.
    static std::optional<QString> stepped(const QString &id, int step);

private:
    void store();

    QSettings *m_store = nullptr;
    QString m_group;
    QString m_start;
    int m_step = 1;
    std::optional<QString> m_next;
};
