/*
 * Builds the set command's key lists from the setting table and swaps them into the text of the
 * man page or of the completion script. It works on strings passed in; reading and writing the
 * files is left to the caller. The old list is found by its marker lines or by a pattern, and the
 * text around it is kept, so a text whose list is current comes back equal.
 */
#include "cli/keylist.h"

#include "link/settingtable.h"
#include "profiles/profile.h"

#include <QRegularExpression>

using settingtable::Kind;

namespace keylist {

namespace {

// The man page marks its list with comment lines, so that it can be found and rewritten.
const QString manPageStart = QStringLiteral(
    ".\\\" The keys come from the setting table: cmake --build build --target cli-key-lists\n");
const QString manPageEnd = QStringLiteral(".\\\" End of the keys.\n");

const QRegularExpression &completionLine()
{
    // Group 2 is the word list. The lazy .*? stops at the first compgen -W after the test for set,
    // and the dot matches newlines because the two may stand on different lines.
    static const QRegularExpression line(
        QStringLiteral("(\\[\\[ \\$command == set \\]\\];.*?compgen -W \")([^\"]*)(\")"),
        QRegularExpression::DotMatchesEverythingOption);
    return line;
}

// What a key takes, in roff: literal words bold, placeholders italic.
QString valueText(const settingtable::Entry &row)
{
    // The text follows a .B request, so it starts bold; \fR sets the bar upright and \fI starts a
    // placeholder. A Number row with 7 and 12 gives \fI7..12.
    switch (row.kind) {
    case Kind::Mode:
        return QStringLiteral("rudi\\fR|\\fBradio");
    case Kind::Number:
        return QStringLiteral("\\fI%1..%2").arg(row.min).arg(row.max);
    case Kind::Id:
    case Kind::LocalId:
        return QStringLiteral("\\fIID");
    case Kind::CastMode:
        return QStringLiteral("unicast\\fR|\\fBmulticast");
    case Kind::IdList:
        return QStringLiteral("\\fIID,ID,...");
    }
    return {};
}

// The line under the key; none where the key says it already ("channel").
QString description(const settingtable::Entry &row)
{
    QString text = row.noun == row.cliKey ? QString() : row.noun;
    // For an ID list the noun is replaced. The line breaks are needed, as roff takes .B for a
    // request only at the start of a line.
    if (row.kind == Kind::IdList)
        text = QStringLiteral("the whole multicast list, up to %1 IDs;\n.B %2=\nfor none")
                   .arg(profile::maxMulticastIds)
                   .arg(row.cliKey);
    if (row.rudiOnly)
        text += QStringLiteral(" (RUDI)");
    return text;
}

} // namespace

QString manPageKeys()
{
    QString text;
    for (const QString &key : settingtable::cliKeys()) {
        const settingtable::Entry &row = *settingtable::byCliKey(key);
        text += QStringLiteral(".TP\n.B %1=%2\n").arg(key, valueText(row));
        const QString below = description(row);
        if (!below.isEmpty())
            text += below + QLatin1Char('\n');
    }
    return text;
}

QString completionWords()
{
    QStringList words;
    for (const QString &key : settingtable::cliKeys())
        words << key + QLatin1Char('=');
    return words.join(QLatin1Char(' '));
}

std::optional<QString> manPageKeysIn(const QString &page)
{
    const int start = page.indexOf(manPageStart);
    const int end = page.indexOf(manPageEnd);
    // A missing end marker gives -1, which is below any start that was found, so the second test
    // covers it too.
    if (start < 0 || end < start)
        return std::nullopt;
    const int from = start + manPageStart.size();
    return page.mid(from, end - from);
}

std::optional<QString> withManPageKeys(const QString &page)
{
    const auto keys = manPageKeysIn(page);
    if (!keys)
        return std::nullopt;
    const int from = page.indexOf(manPageStart) + manPageStart.size();
    return page.left(from) + manPageKeys() + page.mid(from + keys->size());
}

std::optional<QString> completionWordsIn(const QString &script)
{
    const QRegularExpressionMatch match = completionLine().match(script);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(2);
}

std::optional<QString> withCompletionWords(const QString &script)
{
    const QRegularExpressionMatch match = completionLine().match(script);
    if (!match.hasMatch())
        return std::nullopt;
    QString text = script;
    text.replace(match.capturedStart(2), match.capturedLength(2), completionWords());
    return text;
}

} // namespace keylist
