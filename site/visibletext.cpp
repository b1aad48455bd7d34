#include "site/visibletext.h"

namespace visibletext {

namespace {

bool hidden(char16_t c)
{
    if (c == u'\n' || c == u'\t' || c == u'\r')
        return false;
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) // C0, DEL and C1 controls
           || c == 0x061C                       // Arabic letter mark
           || c == 0x200E || c == 0x200F        // left-to-right and right-to-left marks
           || (c >= 0x202A && c <= 0x202E)      // embeddings and overrides
           || (c >= 0x2066 && c <= 0x2069);     // isolates
}

} // namespace

QString visible(const QString &text)
{
    // A carriage return that ends a line stays; one on its own would write over the line.
    const auto loneReturn = [&text](int i) {
        return text.at(i) == QLatin1Char('\r') &&
               (i + 1 == text.size() || text.at(i + 1) != QLatin1Char('\n'));
    };
    const auto shownAsCode = [&](int i) { return hidden(text.at(i).unicode()) || loneReturn(i); };
    int first = 0;
    while (first < text.size() && !shownAsCode(first))
        ++first;
    if (first == text.size())
        return text;
    QString shown = text.left(first);
    for (int i = first; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (shownAsCode(i))
            shown += QStringLiteral("<U+%1>").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
        else
            shown += c;
    }
    return shown;
}

} // namespace visibletext
