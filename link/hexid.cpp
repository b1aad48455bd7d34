/*
 * Reduces typed text to bare hex digits first; values and comparisons both build on that one
 * reading, so they accept the same texts.
 */
#include "link/hexid.h"

namespace hexid {

std::optional<QString> normalized(const QString &text)
{
    QString digits = text.trimmed();
    if (digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        digits = digits.mid(2);
    // "0x" alone is refused here, and so is "00001", although its value would fit.
    if (digits.isEmpty() || digits.size() > maxDigits)
        return std::nullopt;
    for (const QChar c : digits) {
        const bool hex = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                         (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
                         (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
        if (!hex)
            return std::nullopt;
    }
    return digits.toUpper();
}

std::optional<quint16> value(const QString &text)
{
    const auto digits = normalized(text);
    if (!digits)
        return std::nullopt;
    // Four hex digits reach at most 0xFFFF, so the cast loses nothing.
    return quint16(digits->toUInt(nullptr, 16));
}

bool same(const QString &a, const QString &b)
{
    const auto left = value(a);
    const auto right = value(b);
    if (left && right)
        return *left == *right;
    return !left && !right && a == b;
}

} // namespace hexid
