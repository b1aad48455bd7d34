#include "write/verification.h"

#include <algorithm>

using namespace comparison;

namespace verification {

namespace {

const QString arrow = QStringLiteral(" \u2192 ");
const QString nothing = QStringLiteral("nothing");

QString orNothing(const QString &text)
{
    return text.isEmpty() ? nothing : text;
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

QStringList Verification::notSent() const
{
    QStringList names;
    for (const SettingCheck &check : checks) {
        if (!check.wasSent && !check.taken)
            names.append(check.name);
    }
    return names;
}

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
    if (!settings.isEmpty() && verification.verdict == Verdict::Verified)
        verification.verdict = Verdict::NotTaken;
}

QString Verification::summary(const QString &failureText) const
{
    const QString &why = failureText.isEmpty() ? failure : failureText;
    QStringList parts;
    switch (verdict) {
    case Verdict::Verified:
        for (const SettingCheck &check : checks) {
            if (check.changed)
                parts.append(check.name + QLatin1Char(' ') + orNothing(check.before) + arrow +
                             check.sent);
        }
        if (parts.isEmpty())
            return wrote ? QStringLiteral("Written and verified: the unit already held these "
                                          "settings")
                         : QStringLiteral("Nothing differs: nothing written");
        return QStringLiteral("Written and verified: ") + parts.join(QStringLiteral(", "));
    case Verdict::NotTaken: {
        for (const SettingCheck &check : checks) {
            if (check.wasSent && !check.taken)
                parts.append(QStringLiteral("%1 (sent %2, the unit holds %3)")
                                 .arg(check.name, check.sent, orNothing(check.held)));
        }
        QStringList applied;
        for (const Setting setting : notApplied)
            applied.append(settingName(setting));
        if (!applied.isEmpty())
            parts.append(QStringLiteral("%1 (not applied: the unit is in Radio mode)")
                             .arg(applied.join(QStringLiteral(", "))));
        QString text = QStringLiteral("Not taken: ") + parts.join(QStringLiteral("; "));
        if (!notSent().isEmpty())
            text += QStringLiteral("; not sent: ") + notSent().join(QStringLiteral(", "));
        return text;
    }
    case Verdict::Unverified:
        return QStringLiteral("Written, not verified: ") +
               (why.isEmpty() ? QStringLiteral("the unit was not read back") : why);
    case Verdict::Failed:
        return QStringLiteral("Failed, nothing written: ") + why;
    case Verdict::Conflict:
        return QStringLiteral("Written, not verified: ") + why;
    }
    return {};
}

Verification verify(const UnitReading &before, const UnitReading &expected,
                    const std::optional<UnitReading> &readBack, const QList<Setting> &named)
{
    Verification result;
    for (const Setting setting : allSettings()) {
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

Verification failed(const QString &why)
{
    Verification result;
    result.verdict = Verdict::Failed;
    result.failure = why;
    return result;
}

} // namespace verification
