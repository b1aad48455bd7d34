/*
 * Compares three readings of a unit (before a write, as it should be, as read back) and turns the
 * differences into a verdict and its wording. verify() builds the checks and derives the verdict
 * from them, while failed() gives the result of a write that stopped early. markUnsent() and
 * markNotApplied() then adjust a result in place, so they belong before the name lists and
 * summary() are read. Nothing here sets wrote: the caller fills it in, and summary() needs it to
 * tell a write that changed nothing from no write at all.
 */
#include "write/verification.h"

#include "link/settingtable.h"
#include "text/phraselist.h"

#include <algorithm>

using namespace comparison;

namespace verification {

namespace {

// An empty value would leave a hole in the sentence, as in "Channel  → 7", so it is worded as
// "nothing".
text::Phrase orNothing(const QString &value)
{
    return value.isEmpty() ? text::phrase("Verification", "nothing") : text::Phrase::fact(value);
}

} // namespace

QString verdictWord(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Verified:
        return QStringLiteral("verified");
    case Verdict::NotTaken:
        return QStringLiteral("not taken");
    case Verdict::Unverified:
        return QStringLiteral("unverified");
    case Verdict::Failed:
        return QStringLiteral("failed");
    case Verdict::Conflict:
        return QStringLiteral("conflict");
    }
    return {};
}

QStringList Verification::notTaken() const
{
    QStringList names;
    // Without a read-back every check has taken false, so an Unverified result would list each
    // sent setting as refused if this test were dropped.
    if (verdict != Verdict::NotTaken)
        return names;
    for (const SettingCheck &check : checks) {
        if (check.wasSent && !check.taken)
            names.append(check.name);
    }
    for (const Setting setting : notApplied)
        names.append(settingName(setting));
    return names;
}

// wasSent starts out true, so this list stays empty until markUnsent() has run. Unlike notTaken()
// it does not depend on the verdict.
QStringList Verification::notSent() const
{
    QStringList names;
    for (const SettingCheck &check : checks) {
        if (!check.wasSent && !check.taken)
            names.append(check.name);
    }
    return names;
}

// The verdict is left as verify() set it. A setting the unit holds anyway stays taken, and one it
// lacks moves from the notTaken() names to the notSent() names.
void markUnsent(Verification &verification, const QList<Setting> &unsent)
{
    for (SettingCheck &check : verification.checks) {
        if (unsent.contains(check.setting))
            check.wasSent = false;
    }
}

void markNotApplied(Verification &verification, const QList<Setting> &settings)
{
    verification.notApplied = settings;
    // Only Verified is lowered. Unverified, Failed and Conflict already say that the write was not
    // confirmed, and replacing them would hide their reason.
    if (!settings.isEmpty() && verification.verdict == Verdict::Verified)
        verification.verdict = Verdict::NotTaken;
}

// The caption of a setting, for a sentence in the reader's language.
static text::Phrase caption(Setting setting)
{
    return settingtable::entry(setting).captionPhrase();
}

text::Phrase Verification::summary(const text::Phrase &failureText) const
{
    // The caller's text wins over the stored failure. Either may be empty, which the Unverified
    // case covers with a reason of its own.
    const text::Phrase &why = failureText.isEmpty() ? failure : failureText;
    QList<text::Phrase> parts;
    switch (verdict) {
    case Verdict::Verified:
        for (const SettingCheck &check : checks) {
            // A setting checked only because it was named has the same value before and after, so
            // it is left out. That is how parts can be empty although checks were made.
            if (check.changed)
                parts.append(text::phrase("Verification", "%1 %2 → %3")
                                 .arg(caption(check.setting))
                                 .arg(orNothing(check.before))
                                 .arg(check.sent));
        }
        if (parts.isEmpty())
            return wrote ? text::phrase("Verification", "Written and verified: the unit already "
                                                        "held these settings")
                         : text::phrase("Verification", "Nothing differs: nothing written");
        return text::phrase("Verification", "Written and verified: %1").arg(text::listOf(parts));
    case Verdict::NotTaken: {
        for (const SettingCheck &check : checks) {
            // With 7 sent and 5 read back, the part reads "Channel (sent 7, the unit holds 5)".
            // Unsent settings are gathered separately below, since the unit never had the chance
            // to take them.
            if (check.wasSent && !check.taken)
                parts.append(text::phrase("Verification", "%1 (sent %2, the unit holds %3)")
                                 .arg(caption(check.setting))
                                 .arg(check.sent)
                                 .arg(orNothing(check.held)));
        }
        QList<text::Phrase> applied;
        for (const Setting setting : notApplied)
            applied.append(caption(setting));
        if (!applied.isEmpty())
            parts.append(text::phrase("Verification", "%1 (not applied: the unit is in Radio mode)")
                             .arg(text::listOf(applied)));
        // The parts contain commas themselves, so semicolons keep one setting apart from the next.
        const text::Phrase notTakenList = text::listOf(parts, text::Separator::Semicolon);
        QList<text::Phrase> unsent;
        for (const SettingCheck &check : checks) {
            if (!check.wasSent && !check.taken)
                unsent.append(caption(check.setting));
        }
        if (unsent.isEmpty())
            return text::phrase("Verification", "Not taken: %1").arg(notTakenList);
        return text::phrase("Verification", "Not taken: %1; not sent: %2")
            .arg(notTakenList)
            .arg(text::listOf(unsent));
    }
    case Verdict::Unverified:
        return text::phrase("Verification", "Written, not verified: %1")
            .arg(why.isEmpty() ? text::phrase("Verification", "the unit was not read back") : why);
    case Verdict::Failed:
        return text::phrase("Verification", "Failed, nothing written: %1").arg(why);
    case Verdict::Conflict:
        return text::phrase("Verification", "Written, not verified: %1").arg(why);
    }
    return {};
}

// Walks allSettings() once, so the checks keep that order. Whether a setting changed comes from
// before against expected, and whether it was taken from expected against readBack; before plays
// no part in the verdict beyond choosing what is checked.
Verification verify(const UnitReading &before, const UnitReading &expected,
                    const std::optional<UnitReading> &readBack, const QList<Setting> &named)
{
    Verification result;
    for (const Setting setting : allSettings()) {
        // This comes ahead of the named test, so a RUDI-only setting gets no check in Radio mode
        // even when it was asked for. markNotApplied() is the way to report such a setting.
        if (rudiOnly(setting) && expected.mode != commands::TxMode::Rudi)
            continue;
        const bool changed = !sameValue(before, expected, setting);
        if (!changed && !named.contains(setting))
            continue;
        SettingCheck check;
        check.changed = changed;
        check.setting = setting;
        check.name = settingName(setting);
        check.before = valueText(before, setting);
        check.sent = valueText(expected, setting);
        if (readBack) {
            check.held = valueText(*readBack, setting);
            check.taken = sameValue(expected, *readBack, setting);
        }
        result.checks.append(check);
    }
    // The order of these tests matters: with nothing to check, a missing read-back must not turn
    // the result into Unverified. After that, a single check that is not taken is enough for
    // NotTaken.
    if (result.checks.isEmpty())
        result.verdict = Verdict::Verified;
    else if (!readBack)
        result.verdict = Verdict::Unverified;
    else if (std::all_of(result.checks.cbegin(), result.checks.cend(),
                         [](const SettingCheck &check) { return check.taken; }))
        result.verdict = Verdict::Verified;
    else
        result.verdict = Verdict::NotTaken;
    return result;
}

Verification failed(const text::Phrase &why)
{
    Verification result;
    result.verdict = Verdict::Failed;
    result.failure = why;
    return result;
}

} // namespace verification
