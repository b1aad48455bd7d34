#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// RFC 4180 as a reader sees it: quoted fields may hold commas, doubled quotes and line breaks;
// records end with CRLF. Returns nothing on a malformed file (stray quote, bare LF, no final
// CRLF), so that a torn or interleaved row fails the test.
inline std::optional<QList<QStringList>> readCsv(const QByteArray &bytes)
{
    const QString text = QString::fromUtf8(bytes);
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    bool fieldWasQuoted = false;
    int i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text.at(i + 1) == '"') {
                field += '"';
                i += 2;
            } else if (c == '"') {
                quoted = false;
                ++i;
            } else {
                field += c;
                ++i;
            }
            continue;
        }
        if (c == '"') {
            if (!field.isEmpty() || fieldWasQuoted)
                return std::nullopt;
            quoted = fieldWasQuoted = true;
            ++i;
        } else if (c == ',') {
            row.append(field);
            field.clear();
            fieldWasQuoted = false;
            ++i;
        } else if (c == '\r' && i + 1 < text.size() && text.at(i + 1) == '\n') {
            row.append(field);
            rows.append(row);
            row.clear();
            field.clear();
            fieldWasQuoted = false;
            i += 2;
        } else if (c == '\r' || c == '\n' || fieldWasQuoted) {
            return std::nullopt;
        } else {
            field += c;
            ++i;
        }
    }
    if (quoted || !field.isEmpty() || !row.isEmpty())
        return std::nullopt;
    return rows;
}
