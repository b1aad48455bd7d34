#pragma once

#include <QString>
#include <QStringList>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

// A broken invariant is a finding: say which one, then stop so libFuzzer keeps the input.
#define FUZZ_CHECK(cond)                                                                           \
    do {                                                                                           \
        if (!(cond)) {                                                                             \
            std::fprintf(stderr, "%s:%d: invariant broken: %s\n", __FILE__, __LINE__, #cond);      \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

namespace fuzz {

inline QString latin1(const uint8_t *data, size_t size)
{
    return QString::fromLatin1(reinterpret_cast<const char *>(data), int(size));
}

// The lines of a reply as the link collects them: bytes up to and including each LF, each
// line keeping its own line end, until a line comes back empty. Without a time-out to end a
// line early, only the end of the input does that.
inline QStringList replyLines(const uint8_t *data, size_t size)
{
    QStringList lines;
    size_t at = 0;
    for (;;) {
        size_t end = at;
        while (end < size && data[end] != '\n')
            ++end;
        if (end < size)
            ++end;
        if (end == at)
            break;
        lines.append(latin1(data + at, end - at));
        at = end;
    }
    return lines;
}

// White space as the tool treats it in a Latin-1 reply (QChar::isSpace for U+0000..U+00FF),
// written out so the checks do not lean on the code under test.
inline bool isWhite(QChar c)
{
    const ushort u = c.unicode();
    return u == 0x20 || (u >= 0x09 && u <= 0x0d) || u == 0x85 || u == 0xa0;
}

inline bool isPrintableAscii(QChar c)
{
    return c.unicode() >= 0x20 && c.unicode() <= 0x7e;
}

inline QString stripTrailingWhite(const QString &text)
{
    int end = text.size();
    while (end > 0 && isWhite(text.at(end - 1)))
        --end;
    return text.left(end);
}

// A decimal integer with optional sign and surrounding white space that fits in an int.
inline std::optional<int> readsAsInt(const QString &text)
{
    int begin = 0;
    int end = text.size();
    while (begin < end && isWhite(text.at(begin)))
        ++begin;
    while (end > begin && isWhite(text.at(end - 1)))
        --end;
    bool negative = false;
    if (begin < end && (text.at(begin) == QLatin1Char('+') || text.at(begin) == QLatin1Char('-')))
        negative = text.at(begin++) == QLatin1Char('-');
    if (begin == end)
        return std::nullopt;
    long long value = 0;
    for (int i = begin; i < end; ++i) {
        const ushort u = text.at(i).unicode();
        if (u < '0' || u > '9')
            return std::nullopt;
        value = value * 10 + (u - '0');
        if (value > 1LL + INT_MAX)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value < INT_MIN || value > INT_MAX)
        return std::nullopt;
    return int(value);
}

// Bytes that no reply holds (control characters, anything beyond ASCII): before a reply they are
// line noise, and the tool reads past them.
inline bool isNoise(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() >= 0x7f;
}

inline QString dropLeadingNoise(const QString &text)
{
    int begin = 0;
    while (begin < text.size() && isNoise(text.at(begin)))
        ++begin;
    return text.mid(begin);
}

// What a reply says by the model of one clean reply: the whole reply once the noise before it
// is dropped; failing that, the one value its lines read as (lines that read differently: no
// value, since which one answered cannot be told).
template <typename Model> auto meant(const QString &reply, Model model) -> decltype(model(reply))
{
    if (auto whole = model(dropLeadingNoise(reply)))
        return whole;
    decltype(model(reply)) found;
    for (const QString &line : reply.split(QLatin1Char('\n'))) {
        const QString text = dropLeadingNoise(line);
        if (stripTrailingWhite(text).isEmpty())
            continue;
        const auto value = model(text);
        if (!value)
            continue;
        if (found && *found != *value)
            return decltype(model(reply))();
        found = value;
    }
    return found;
}

} // namespace fuzz
