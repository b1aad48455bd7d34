/*
 * Keeps a sentence as source text, count and arguments, and turns it into words when it is asked
 * for. The builder methods leave their object alone and return a changed copy, so calls can be
 * chained and a phrase reused. Rendering picks the English or the translated pattern, renders the
 * arguments in the same language, then fills the places. A phrase without a context is plain words
 * and comes back unchanged.
 */
#include "text/phrase.h"

#include <QCoreApplication>

namespace text {

namespace {

// Replaces %1…%99 with the arguments in one pass: an argument's own '%' is never read as a
// place. A place without an argument stays as it is.
QString fill(const QString &pattern, const QStringList &values)
{
    QString out;
    out.reserve(pattern.size());
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('%') && i + 1 < pattern.size() && pattern.at(i + 1).isDigit() &&
            pattern.at(i + 1) != QLatin1Char('0')) {
            // At most two digits are read, so "%123" is place 12 followed by a "3". With one
            // argument "%12" has no match: the "%" is copied and the loop goes on with "12" as
            // plain text.
            int end = i + 1;
            int place = 0;
            while (end < pattern.size() && pattern.at(end).isDigit() && end < i + 3) {
                place = place * 10 + pattern.at(end).digitValue();
                ++end;
            }
            if (place <= values.size()) {
                out += values.at(place - 1);
                i = end - 1;
                continue;
            }
        }
        out += c;
    }
    return out;
}

} // namespace

Phrase phrase(const char *context, const char *source)
{
    Phrase p;
    p.m_context = context;
    p.m_source = source;
    return p;
}

Phrase Phrase::fact(const QString &words)
{
    Phrase p;
    p.m_fact = words;
    return p;
}

Phrase Phrase::arg(const QString &value) const
{
    return arg(fact(value));
}

Phrase Phrase::arg(qint64 value) const
{
    return arg(fact(QString::number(value)));
}

Phrase Phrase::count(int n) const
{
    Phrase p = *this;
    p.m_n = n;
    return p;
}

Phrase Phrase::arg(const Phrase &value) const
{
    Phrase p = *this;
    p.m_args.push_back(value);
    return p;
}

QString Phrase::render(bool translated) const
{
    if (!m_context)
        return m_fact;
    QString pattern;
    if (translated) {
        // A count of -1 leaves any %n in the translation as it is.
        pattern = QCoreApplication::translate(m_context, m_source, nullptr, m_n);
    } else {
        pattern = QString::fromUtf8(m_source);
        if (m_n >= 0)
            pattern.replace(QLatin1String("%n"), QString::number(m_n));
    }
    QStringList values;
    values.reserve(int(m_args.size()));
    for (const Phrase &a : m_args)
        values << a.render(translated);
    return fill(pattern, values);
}

QString Phrase::english() const
{
    return render(false);
}

QString Phrase::shown() const
{
    return render(true);
}

bool Phrase::isEmpty() const
{
    return !m_context && m_fact.isEmpty();
}

} // namespace text
