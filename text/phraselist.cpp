/*
 * Joins phrases from the last item backwards, each step taking the list so far as its second
 * argument: A, B, C becomes "A, " before "B, C". A single item comes back without a separator.
 */
#include "text/phraselist.h"

namespace text {

Phrase listOf(const QList<Phrase> &items, Separator separator)
{
    if (items.isEmpty())
        return Phrase();
    Phrase list = items.last();
    for (int i = items.size() - 2; i >= 0; --i) {
        list = (separator == Separator::Comma ? phrase("List", "%1, %2") : phrase("List", "%1; %2"))
                   .arg(items.at(i))
                   .arg(list);
    }
    return list;
}

Phrase listOf(const QStringList &items, Separator separator)
{
    QList<Phrase> facts;
    for (const QString &item : items)
        facts << Phrase::fact(item);
    return listOf(facts, separator);
}

} // namespace text
