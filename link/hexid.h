#pragma once

#include <QString>

#include <optional>

// The unit's IDs are 16 bits, written as one to four hex digits. People type them with or
// without "0x", in either case, with blanks around; the unit answers with its own spelling.
// Everything that compares or sends an ID goes through here, so that "0a", "0x000A" and "A"
// are one ID everywhere.
namespace hexid {

inline constexpr int maxDigits = 4;

// The digits of an ID as typed: blanks around it and one leading "0x" (or "0X") dropped, one to
// four hex digits, returned in upper case with the leading zeros kept. Nothing when the text is
// not such an ID (empty included).
std::optional<QString> normalized(const QString &text);

// The ID's value, from the same text normalized() takes.
std::optional<quint16> value(const QString &text);

// Two IDs are one when both read as IDs of the same value; texts that are not IDs are one only
// when they are the same text.
bool same(const QString &a, const QString &b);

} // namespace hexid
