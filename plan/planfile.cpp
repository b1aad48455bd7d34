/*
 * Turns CSV bytes into plan rows and back, and compares two plans by label. parse() works in
 * stages: size, encoding, record splitting, header, then rows. Each of the first four ends the
 * call when it fails, so a later stage can rely on the earlier ones. Within the header and within
 * the rows, refusals pile up instead of stopping at the first. Values leave parse() trimmed and
 * IDs in one spelling, which lets changes() and the checks in plancheck.cpp compare them as plain
 * strings.
 */
#include "plan/planfile.h"

#include "link/hexid.h"

#include <QHash>
#include <QRegularExpression>
#include <QTextCodec>

namespace plan {

namespace {

struct Record
{
    int row = 0;
    QStringList fields;
};

// Splits CSV text into records, quotes as spreadsheets write them ("" inside a quoted field is
// one quote; a quoted field may hold the delimiter and line breaks). Each record keeps the row
// number a spreadsheet shows it at. Returns false on a quote left open.
bool records(const QString &text, QChar delimiter, QList<Record> &out, int &openRow)
{
    Record current;
    current.row = 1;
    QString field;
    bool quoted = false;
    // Turns true at the first non-blank character or the opening quote; from then on a quote
    // outside quoted text is an ordinary character, so 5"x stays as it is. Blanks before an
    // opening quote are dropped.
    bool fieldStarted = false;
    // Counts records, not lines: a break inside quotes does not advance the number.
    int row = 1;
    const auto endField = [&] {
        current.fields.append(field);
        field.clear();
        fieldStarted = false;
    };
    const auto endRecord = [&] {
        endField();
        out.append(current);
        current = Record();
        current.row = ++row;
    };
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                    field.append(c);
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field.append(c);
            }
            continue;
        }
        if (c == QLatin1Char('"') && !fieldStarted && field.trimmed().isEmpty()) {
            quoted = true;
            fieldStarted = true;
            field.clear();
        } else if (c == delimiter) {
            endField();
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            // CR LF is taken as one break; as two it would add an empty record after each row and
            // throw off the row numbers.
            if (c == QLatin1Char('\r') && i + 1 < text.size() &&
                text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            endRecord();
        } else {
            field.append(c);
            if (!c.isSpace())
                fieldStarted = true;
        }
    }
    if (quoted) {
        openRow = current.row;
        return false;
    }
    // Text without a final line break still yields its last record, and a final break adds no
    // empty one.
    if (!field.isEmpty() || !current.fields.isEmpty())
        endRecord();
    return true;
}

// The header's delimiter: the one of the two it holds more of (a one-column header: comma).
QChar delimiterOf(const QString &text)
{
    // Only the header is counted, so commas in a position text do not sway the choice. Six
    // semicolons and no comma give a semicolon; a tie gives a comma.
    const int end = text.indexOf(QRegularExpression(QStringLiteral("[\\r\\n]")));
    const QString header = end < 0 ? text : text.left(end);
    return header.count(QLatin1Char(';')) > header.count(QLatin1Char(',')) ? QLatin1Char(';')
                                                                           : QLatin1Char(',');
}

bool blank(const Record &record)
{
    for (const QString &field : record.fields) {
        if (!field.trimmed().isEmpty())
            return false;
    }
    return true;
}

QString quoted(const QString &field)
{
    if (!field.contains(QRegularExpression(QStringLiteral("[,;\"\\r\\n]"))) &&
        field.trimmed() == field)
        return field;
    // Inner quotes are doubled before the outer pair goes on: Hall "A" becomes "Hall ""A""".
    QString text = field;
    text.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

// Padding and upper case give each ID one spelling, so that string comparison works: a value of
// 0xA01 becomes 0A01. Four is a minimum width, not a cut.
std::optional<QString> fourDigits(const QString &text)
{
    const auto value = hexid::value(text);
    if (!value)
        return std::nullopt;
    return QStringLiteral("%1").arg(*value, 4, 16, QLatin1Char('0')).toUpper();
}

QString castModeWord(commands::CastMode mode)
{
    switch (mode) {
    case commands::CastMode::Unicast:
        return QStringLiteral("unicast");
    case commands::CastMode::Multicast:
        return QStringLiteral("multicast");
    case commands::CastMode::Blank:
        break;
    }
    return {};
}

ParseResult parse(const QByteArray &content)
{
    ParseResult result;
    const auto refuse = [&](int row, Fault fault, const QString &column = {},
                            const QString &value = {}, int otherRow = 0) {
        result.refusals.append({row, fault, column, value, otherRow});
    };
    if (content.size() > maxFileSize) {
        refuse(0, Fault::TooLarge, {}, QString::number(content.size()));
        return result;
    }
    QByteArray bytes = content;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QTextCodec::ConverterState state;
    const QString text =
        QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
    if (state.invalidChars > 0) {
        // The row of the first byte that is not UTF-8, decoding on until it shows.
        int row = 1;
        // The probe keeps an unfinished character between calls, so the first byte of a longer
        // sequence is not taken for a bad one.
        QTextCodec::ConverterState probe;
        const QTextCodec *codec = QTextCodec::codecForName("UTF-8");
        for (int i = 0; i < bytes.size(); ++i) {
            codec->toUnicode(bytes.constData() + i, 1, &probe);
            if (probe.invalidChars > 0)
                break;
            if (bytes.at(i) == '\n')
                ++row;
        }
        refuse(row, Fault::NotUtf8);
        return result;
    }

    QList<Record> all;
    int openRow = 0;
    if (!records(text, delimiterOf(text), all, openRow)) {
        refuse(openRow, Fault::UnclosedQuote);
        return result;
    }
    // Blank rows above the header are not skipped: the header must be the first record.
    if (all.isEmpty() || blank(all.first())) {
        refuse(1, Fault::NoHeader);
        return result;
    }

    // The header: known names in any case, each once.
    const QStringList known{columnLabel,    columnPosition,     columnLocalId, columnDestinationId,
                            columnCastMode, columnMulticastIds, columnOutside};
    // index gives a column's place in a record; spelt keeps its name as this header writes it, so
    // a refusal says LOCALID when the file does.
    QHash<QString, int> index;
    QHash<QString, QString> spelt;
    const QStringList header = all.first().fields;
    for (int i = 0; i < header.size(); ++i) {
        const QString name = header.at(i).trimmed();
        QString column;
        for (const QString &k : known) {
            if (name.compare(k, Qt::CaseInsensitive) == 0)
                column = k;
        }
        if (column.isEmpty()) {
            // An empty name is let through only in the last place, as a trailing delimiter leaves
            // it; an empty name between others is refused.
            if (!name.isEmpty() || i + 1 < header.size())
                refuse(1, Fault::UnknownColumn, {}, name);
            continue;
        }
        if (index.contains(column)) {
            refuse(1, Fault::RepeatedColumn, {}, name);
            continue;
        }
        index.insert(column, i);
        spelt.insert(column, name);
    }
    // position and outside may be absent; field() then gives an empty text for them.
    for (const QString &required :
         {columnLabel, columnLocalId, columnDestinationId, columnCastMode, columnMulticastIds}) {
        if (!index.contains(required))
            refuse(1, Fault::MissingColumn, required);
    }
    // Rows are not read under a faulty header, since their fields could not be matched to columns
    // with certainty.
    if (!result.refusals.isEmpty())
        return result;

    QHash<QString, int> labels;
    const int width = header.size();
    for (int r = 1; r < all.size(); ++r) {
        const Record &record = all.at(r);
        if (blank(record))
            continue;
        const int before = result.refusals.size();
        const auto field = [&](const QString &column) {
            // A short record is no fault in itself: fields it lacks read as empty and are judged
            // like empty ones.
            const int i = index.value(column, -1);
            return i >= 0 && i < record.fields.size() ? record.fields.at(i).trimmed() : QString();
        };
        const auto name = [&](const QString &column) { return spelt.value(column, column); };
        // Trailing empty fields are what a spreadsheet adds; anything else past the header is not.
        int used = record.fields.size();
        // With seven columns, nine fields whose last two are blank count as seven and pass; text
        // in the ninth keeps the count at nine and the row is refused.
        while (used > width && record.fields.at(used - 1).trimmed().isEmpty())
            --used;
        if (used > width) {
            refuse(record.row, Fault::TooManyFields, {}, QString::number(used));
            continue;
        }

        Row row;
        row.row = record.row;
        row.label = field(columnLabel);
        row.position = field(columnPosition);
        if (row.label.isEmpty()) {
            refuse(record.row, Fault::NoLabel, name(columnLabel));
        } else if (labels.contains(row.label)) {
            // The first holder stays in labels, so a label at rows 2, 5 and 9 is refused at 5 and
            // 9, both pointing to 2.
            refuse(record.row, Fault::RepeatedLabel, name(columnLabel), row.label,
                   labels.value(row.label));
        } else {
            labels.insert(row.label, record.row);
        }

        // Read before the cast mode, which may be empty only once this has set row.outside.
        const QString outside = field(columnOutside);
        if (outside.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0)
            row.outside = true;
        else if (!outside.isEmpty() && outside.compare(QLatin1String("no"), Qt::CaseInsensitive))
            refuse(record.row, Fault::BadOutside, name(columnOutside), outside);

        const QString local = field(columnLocalId);
        if (local.isEmpty()) {
            refuse(record.row, Fault::NoLocalId, name(columnLocalId));
        } else if (const auto id = fourDigits(local)) {
            row.localId = *id;
        } else {
            refuse(record.row, Fault::BadId, name(columnLocalId), local);
        }

        const QString destination = field(columnDestinationId);
        if (!destination.isEmpty()) {
            if (const auto id = fourDigits(destination))
                row.destinationId = *id;
            else
                refuse(record.row, Fault::BadId, name(columnDestinationId), destination);
        }

        const QString cast = field(columnCastMode);
        if (cast.compare(QLatin1String("unicast"), Qt::CaseInsensitive) == 0)
            row.castMode = commands::CastMode::Unicast;
        else if (cast.compare(QLatin1String("multicast"), Qt::CaseInsensitive) == 0)
            row.castMode = commands::CastMode::Multicast;
        else if (!cast.isEmpty())
            refuse(record.row, Fault::BadCastMode, name(columnCastMode), cast);
        else if (!row.outside)
            refuse(record.row, Fault::NoCastMode, name(columnCastMode));

        const QStringList ids =
            field(columnMulticastIds)
                .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        // Ten pass, eleven are refused; the IDs are still checked one by one, so their own faults
        // are listed too.
        if (ids.size() > maxMulticastIds)
            refuse(record.row, Fault::TooManyMulticastIds, name(columnMulticastIds),
                   QString::number(ids.size()));
        for (const QString &text : ids) {
            // Brought to one spelling before the duplicate test, so the same ID written in two
            // ways is caught.
            const auto id = fourDigits(text);
            if (!id) {
                refuse(record.row, Fault::BadId, name(columnMulticastIds), text);
            } else if (row.multicastIds.contains(*id)) {
                refuse(record.row, Fault::RepeatedMulticastId, name(columnMulticastIds), *id);
            } else {
                row.multicastIds.append(*id);
            }
        }
        if (result.refusals.size() == before)
            result.rows.append(row);
    }
    // Rows that passed are dropped too, so a caller cannot act on part of a plan.
    if (!result.refusals.isEmpty())
        result.rows.clear();
    return result;
}

QByteArray toCsv(const QList<Row> &rows)
{
    QStringList lines{QStringList{columnLabel, columnPosition, columnLocalId, columnDestinationId,
                                  columnCastMode, columnMulticastIds, columnOutside}
                          .join(QLatin1Char(','))};
    for (const Row &row : rows) {
        // Only label and position are free text; the other fields hold nothing that needs quotes
        // as long as the rows keep the form parse() gives.
        lines << QStringList{quoted(row.label),
                             quoted(row.position),
                             row.localId,
                             row.destinationId,
                             row.castMode ? castModeWord(*row.castMode) : QString(),
                             row.multicastIds.join(QLatin1Char(' ')),
                             row.outside ? QStringLiteral("yes") : QString()}
                     .join(QLatin1Char(','));
    }
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

// Labels should be unique within each list, as parse() ensures. A new label on an otherwise equal
// row shows as one added and one removed.
Changes changes(const QList<Row> &before, const QList<Row> &after)
{
    Changes result;
    QHash<QString, Row> old;
    for (const Row &row : before)
        old.insert(row.label, row);
    QHash<QString, bool> seen;
    for (const Row &row : after) {
        seen.insert(row.label, true);
        // Row's comparison leaves out the row number, so merely reordering the file yields no
        // changes.
        if (!old.contains(row.label))
            result.added.append(row);
        else if (old.value(row.label) != row)
            result.changed.append({old.value(row.label), row});
    }
    for (const Row &row : before) {
        if (!seen.contains(row.label))
            result.removed.append(row);
    }
    return result;
}

} // namespace plan
