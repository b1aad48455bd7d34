#pragma once

#include <QString>

#include <vector>

namespace text {

// A sentence for people that the engine makes and a face shows. It keeps its English source
// and its arguments apart, so that one failure can be stored in English (records, the registry,
// logs, JSON) and shown in the technician's language, without a face recognising its text.
//
// Made with phrase() or phraseN(); lupdate reads those calls as QT_TRANSLATE_NOOP and
// QT_TRANSLATE_N_NOOP, so the context and source must be string literals:
//     text::phrase("Conversation", "Port %1 is gone").arg(portName)
//     text::phraseN("Conversation", "%n settings read").count(read)
class Phrase
{
public:
    Phrase() = default;

    // Words that are not translated: a name, a value, a message of the operating system or
    // the database server, an English text from outside.
    static Phrase fact(const QString &words);

    // The k-th argument fills %k. All places are filled in one pass when the phrase is shown,
    // so an argument holding "%2" stays as it is.
    Phrase arg(const QString &value) const;
    Phrase arg(const char *value) const = delete; // a literal is a fact or a phrase: say which
    Phrase arg(qint64 value) const;
    Phrase arg(int value) const { return arg(qint64(value)); }
    Phrase arg(const Phrase &value) const;
    // The number for %n, which also picks the plural form of a phraseN.
    Phrase count(int n) const;

    QString english() const; // as stored and exported
    QString shown() const;   // in the language the program has loaded
    bool isEmpty() const;

    bool operator==(const Phrase &other) const { return english() == other.english(); }
    bool operator!=(const Phrase &other) const { return !(*this == other); }

private:
    friend Phrase phrase(const char *context, const char *source);
    QString render(bool translated) const;

    const char *m_context = nullptr; // null: m_fact is the words
    const char *m_source = nullptr;
    int m_n = -1;
    QString m_fact;
    std::vector<Phrase> m_args;
};

Phrase phrase(const char *context, const char *source);
// A phrase with %n and plural forms; count() gives its number.
inline Phrase phraseN(const char *context, const char *source)
{
    return phrase(context, source);
}

} // namespace text
