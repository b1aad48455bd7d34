/*
 * Turns a report into an A4 PDF in two passes: the first gives every row a page and a height, the
 * second paints the pages in order. Each footer shows the page total, so the whole layout must be
 * known before painting starts. The text before and after the units is laid out by QTextDocument
 * at 96 dots per inch and scaled up; UnitPainter measures and draws the units directly in the
 * writer's dots. One running position, a page counted from 0 and a height y, leads from the front
 * text through the units to the closing text.
 */
#include "report/pdf.h"

#include "report/outputfile.h"
#include "site/visibletext.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QHash>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

#include <memory>
#include <optional>
#include <vector>

namespace report {

namespace {

constexpr int dotsPerInch = 300;
// From here to the writer's dots the factor is 300 / 96 = 3.125, which pdf() applies to each
// length a Flow gives.
constexpr int layoutDotsPerInch = 96;
// Millimetres: the page's margins, and the band under the text that holds the footer.
const QMarginsF margins(16, 14, 16, 12);
// About 94.5 dots at 300 per inch. pdf() takes it off the page height, so the footer with its line
// must stay lower than this or it runs into the text.
constexpr qreal footerBand = 8;

const QColor ink(0x10, 0x20, 0x30);
const QColor smallInk(0x40, 0x4a, 0x58);
const QColor warnInk(0xb0, 0x00, 0x20);
const QColor rule(0x88, 0x90, 0xa0);
const QColor unitBand(0x00, 0x29, 0x3b);
const QColor headBand(0xe4, 0xe8, 0xf0);

// An inch is 25.4 mm, so 3 mm give 3 / 25.4 * 300, about 35 dots.
qreal dots(qreal millimetres)
{
    return millimetres / 25.4 * dotsPerInch;
}

// An empty value becomes an en dash, so that a cell without a value does not look forgotten.
QString dashed(const QString &value)
{
    return value.isEmpty() ? QStringLiteral("\u2013") : visibletext::visible(value);
}

// The text of a document laid out on pages of the body's size, at 96 dots per inch, where the
// CSS pixels of a web page are, whatever the screen; drawn scaled onto the writer.
struct Flow
{
    // Kept until painting is done, since drawFlow() draws from the same layout that was measured.
    std::unique_ptr<QTextDocument> document;
    int pages = 0;
    // How far down the last page the text reaches; what follows starts below it.
    qreal lastPageHeight = 0; // in the writer's dots
};

// One table row of a unit: the title band, the column heads, a setting, or the lines below.
struct Row
{
    enum class Kind { Title, Head, Setting, Line } kind;
    // Index into the section's settings; stays -1 for the other kinds.
    int setting = -1; // for Kind::Setting
    qreal height = 0;
    SectionLine line; // for Kind::Line, as shown
    // first and last mark the ends of the block of lines: they get the padding above and below,
    // and last also the closing border.
    bool first = false;
    bool last = false;
};

// Where a row of a unit is drawn.
struct Placed
{
    // Counted from 0; the footer adds 1.
    int page = 0;
    qreal y = 0;
    int unit = 0;
    int row = 0; // index into the unit's rows
};

// Units are drawn as tables with the painter: laying out tens of thousands of tables as one
// text document takes minutes.
class UnitPainter
{
public:
    // The bold and small fonts are copies, so family and size must be set on the font they come
    // from before it is copied. The metrics come after all fonts, because each takes its font as
    // it is at that moment, and they measure for device, so heights and widths are in its dots.
    // The columns take 30, 35 and 35 percent of the width.
    UnitPainter(QPaintDevice *device, qreal width) : m_width(width)
    {
        m_body.setFamily(QStringLiteral("sans-serif"));
        m_body.setPointSizeF(10);
        m_bold = m_body;
        m_bold.setBold(true);
        m_title = m_bold;
        m_title.setPointSizeF(11);
        m_small = m_body;
        m_small.setPointSizeF(8);
        m_smallBold = m_small;
        m_smallBold.setBold(true);
        m_metrics.emplace(m_body, device);
        m_boldMetrics.emplace(m_bold, device);
        m_titleMetrics.emplace(m_title, device);
        m_smallMetrics.emplace(m_small, device);
        m_smallBoldMetrics.emplace(m_smallBold, device);
        m_columns = {0, m_width * 0.30, m_width * 0.65, m_width};
    }

    // The rows of a unit with their heights.
    std::vector<Row> rows(const UnitSection &section) const
    {
        // Title and heads must stay rows 0 and 1: pdf() repeats them by these indices when a unit
        // goes on to another page.
        std::vector<Row> list;
        list.push_back(
            {Row::Kind::Title, -1, height(*m_titleMetrics, title(section), m_width), {}});
        // A language's column heads may take two lines.
        qreal headHeight = 0;
        for (int c = 0; c < 3; ++c)
            headHeight =
                std::max(headHeight, height(*m_boldMetrics, m_heads.at(c), columnWidth(c)));
        list.push_back({Row::Kind::Head, -1, headHeight, {}});
        for (int i = 0; i < section.settings.size(); ++i) {
            qreal tallest = 0;
            // draw() builds the same cells and picks the same fonts. A change to one must be made
            // in the other, or the text no longer fits the height reserved here.
            const QStringList cells = settingCells(section, i);
            for (int c = 0; c < 3; ++c)
                tallest = std::max(
                    tallest, height(changed(section, i) && c == 2 ? *m_boldMetrics : *m_metrics,
                                    cells.at(c), columnWidth(c)));
            list.push_back({Row::Kind::Setting, i, tallest, {}});
        }
        // The lines below, each a row of its own, so that a unit with many visits breaks
        // between them.
        const QList<SectionLine> lines = sectionLines(section);
        for (int l = 0; l < lines.size(); ++l) {
            Row row{Row::Kind::Line, -1, 0, lines.at(l), l == 0, l + 1 == lines.size()};
            row.line.text = visibletext::visible(row.line.text);
            // height() counts the padding above and below; here only the ends of the block keep
            // it, so that the lines stand close together. With text 30 dots high and padding of
            // about 9.4, three lines take 39.4, 30 and 39.4 dots; a single line is both first and
            // last and takes 48.9.
            row.height = height(metricsOf(row.line), row.line.text, m_width) - 2 * padY() +
                         (row.first ? padY() : 0) + (row.last ? padY() : 0);
            list.push_back(row);
        }
        return list;
    }

    // Draws one row at y with the height rows() gave it. Each case sets the font and pen it needs,
    // as nothing is restored between rows.
    void draw(QPainter &painter, const UnitSection &section, const Row &row, qreal y) const
    {
        const QPen border(rule, dots(0.2));
        switch (row.kind) {
        case Row::Kind::Title: {
            const QRectF band(0, y, m_width, row.height);
            painter.fillRect(band, unitBand);
            painter.setPen(border);
            painter.drawRect(band);
            painter.setFont(m_title);
            painter.setPen(Qt::white);
            text(painter, *m_titleMetrics, title(section), band);
            break;
        }
        case Row::Kind::Head: {
            painter.fillRect(QRectF(0, y, m_width, row.height), headBand);
            painter.setFont(m_bold);
            for (int c = 0; c < 3; ++c) {
                const QRectF cell = cellRect(c, y, row.height);
                painter.setPen(border);
                painter.drawRect(cell);
                painter.setPen(ink);
                text(painter, *m_boldMetrics, m_heads.at(c), cell);
            }
            break;
        }
        case Row::Kind::Setting: {
            const QStringList cells = settingCells(section, row.setting);
            for (int c = 0; c < 3; ++c) {
                const QRectF cell = cellRect(c, y, row.height);
                painter.setPen(border);
                painter.drawRect(cell);
                const bool bold = c == 2 && changed(section, row.setting);
                painter.setFont(bold ? m_bold : m_body);
                painter.setPen(ink);
                text(painter, bold ? *m_boldMetrics : *m_metrics, cells.at(c), cell);
            }
            break;
        }
        case Row::Kind::Line: {
            // Only the sides are drawn, so the lines look like one box; its upper edge is the
            // lower border of the row above.
            painter.setPen(border);
            painter.drawLine(QPointF(0, y), QPointF(0, y + row.height));
            painter.drawLine(QPointF(m_width, y), QPointF(m_width, y + row.height));
            if (row.last)
                painter.drawLine(QPointF(0, y + row.height), QPointF(m_width, y + row.height));
            const qreal top = y + (row.first ? padY() : 0);
            const qreal bottom = y + row.height - (row.last ? padY() : 0);
            painter.setFont(row.line.warning ? m_smallBold : m_small);
            painter.setPen(row.line.warning ? warnInk : smallInk);
            // The text was made visible in rows() already and is taken from the row, not from the
            // section.
            textIn(painter, metricsOf(row.line), row.line.text,
                   QRectF(padX(), top, m_width - 2 * padX(), bottom - top));
            break;
        }
        }
    }

    qreal gap() const { return dots(3); }

private:
    qreal padX() const { return dots(1.2); }
    qreal padY() const { return dots(0.8); }

    qreal columnWidth(int c) const { return m_columns.at(c + 1) - m_columns.at(c); }
    QRectF cellRect(int c, qreal y, qreal height) const
    {
        return QRectF(m_columns.at(c), y, columnWidth(c), height);
    }

    static QString title(const UnitSection &section)
    {
        return visibletext::visible(sectionTitle(section));
    }
    // Compares the values as stored, not as shown, and decides on bold type for the last column.
    static bool changed(const UnitSection &section, int i)
    {
        const SettingRow &row = section.settings.at(i);
        return row.asFound != row.asLeft;
    }
    static QStringList settingCells(const UnitSection &section, int i)
    {
        const SettingRow &row = section.settings.at(i);
        // The mark follows the as-left value even when that is only a dash, and it is part of the
        // measured text.
        return {visibletext::visible(settingText(row.name)), dashed(row.asFound),
                dashed(row.asLeft) +
                    (asLeftMarked(section) ? QStringLiteral(" ") + notReadBackMark : QString())};
    }

    // The height of a cell holding the text in the width, its padding included.
    qreal height(const QFontMetricsF &metrics, const QString &shown, qreal width) const
    {
        const qreal inner = width - 2 * padX();
        qreal textHeight = metrics.height();
        // Only text wider than the cell's inner width goes through the slower word wrapping. The
        // rectangle is made 1e9 high so that its height sets no limit to the lines.
        if (advance(metrics, shown) > inner)
            textHeight = metrics
                             .boundingRect(QRectF(0, 0, inner, 1e9),
                                           Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, shown)
                             .height();
        return textHeight + 2 * padY();
    }

    // Values repeat from unit to unit (modes, channels, the settings' names): each short text is
    // shaped once for its width.
    qreal advance(const QFontMetricsF &metrics, const QString &shown) const
    {
        // Longer texts seldom repeat, so they are measured anew each time and do not fill the
        // cache.
        if (shown.size() > 24)
            return metrics.horizontalAdvance(shown);
        // The address of the metrics stands for the font, since the same text is wider in bold.
        // This works because the metrics are members set once in the constructor and never
        // replaced.
        const auto key = qMakePair(&metrics, shown);
        auto at = m_advances.constFind(key);
        if (at == m_advances.constEnd())
            at = m_advances.insert(key, metrics.horizontalAdvance(shown));
        return *at;
    }

    const QFontMetricsF &metricsOf(const SectionLine &line) const
    {
        return line.warning ? *m_smallBoldMetrics : *m_smallMetrics;
    }

    void text(QPainter &painter, const QFontMetricsF &metrics, const QString &shown,
              const QRectF &cell) const
    {
        textIn(painter, metrics, shown, cell.adjusted(padX(), padY(), -padX(), -padY()));
    }

    // Uses the same width test as height(), so text measured as one line is also drawn as one.
    void textIn(QPainter &painter, const QFontMetricsF &metrics, const QString &shown,
                const QRectF &inner) const
    {
        // One line, the usual case, is set without the line breaker.
        if (advance(metrics, shown) <= inner.width())
            painter.drawText(QPointF(inner.left(), inner.top() + metrics.ascent()), shown);
        else
            painter.drawText(inner, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, shown);
    }

    qreal m_width;
    QFont m_body;
    QFont m_bold;
    QFont m_title;
    QFont m_small;
    QFont m_smallBold;
    // QFontMetricsF has no default constructor, so these are optional and stay empty until the
    // fonts are set up.
    std::optional<QFontMetricsF> m_metrics;
    std::optional<QFontMetricsF> m_boldMetrics;
    std::optional<QFontMetricsF> m_titleMetrics;
    std::optional<QFontMetricsF> m_smallMetrics;
    std::optional<QFontMetricsF> m_smallBoldMetrics;
    std::vector<qreal> m_columns;
    // Translated when the painter is made, so the language must be in use by then.
    const QStringList m_heads{QCoreApplication::translate("report", "Setting"),
                              QCoreApplication::translate("report", "As found"),
                              QCoreApplication::translate("report", "As left")};
    // Mutable because the const methods for measuring and drawing fill it; one UnitPainter must
    // therefore not be used from two threads at once.
    mutable QHash<QPair<const QFontMetricsF *, QString>, qreal> m_advances;
};

} // namespace

std::optional<QByteArray> pdf(const Report &report)
{
    const QString foot = visibletext::visible(footer(report));
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    {
        // The inner block ends the writer before the buffer's bytes are returned; the buffer must
        // outlive it.
        QPdfWriter writer(&out);
        writer.setResolution(dotsPerInch);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, margins,
                                         QPageLayout::Millimeter));
        writer.setCreator(QStringLiteral("lora-config"));

        // Nothing is painted on this device. It only makes the documents measure their fonts at 96
        // dots per inch.
        QBuffer unused;
        QPdfWriter layoutDevice(&unused);
        layoutDevice.setResolution(layoutDotsPerInch);
        const qreal scale = qreal(dotsPerInch) / layoutDotsPerInch;
        // The area inside the margins, about 2102 by 3201 dots; without the footer band about 3106
        // dots of height remain, or 994 layout pixels.
        const QRect page = writer.pageLayout().paintRectPixels(dotsPerInch);
        const qreal bodyHeight = page.height() - dots(footerBand);
        const QSizeF body(page.width() / scale, bodyHeight / scale);
        const auto flow = [&](const QString &html) {
            Flow laid;
            laid.document = std::make_unique<QTextDocument>();
            laid.document->documentLayout()->setPaintDevice(&layoutDevice);
            laid.document->setHtml(html);
            laid.document->setPageSize(body);
            laid.pages = laid.document->pageCount();
            // The full pages before the last are taken off. A text 1500 pixels high on pages of
            // 994 has two pages and reaches 506 * 3.125, about 1581 dots, down the second.
            laid.lastPageHeight = (laid.document->documentLayout()->documentSize().height() -
                                   (laid.pages - 1) * body.height()) *
                                  scale;
            return laid;
        };
        // What comes before the units, and after them, in the page's style.
        const Flow front = flow(frontHtml(report) + pageEnd());
        const Flow closing = flow(pageHead(report) + closingHtml(report) + pageEnd());
        writer.setTitle(front.document->metaInformation(QTextDocument::DocumentTitle));

        // Where each unit's rows go: a unit starts on a new page when it does not fit on what is
        // left of one; one longer than a page goes on, its title and heads repeated.
        const UnitPainter units(&writer, page.width());
        std::vector<std::vector<Row>> rows;
        rows.reserve(size_t(report.units.size()));
        std::vector<Placed> placed;
        // The units begin on the front text's last page, 2 mm below it.
        int pageAt = front.pages - 1;
        qreal y = front.lastPageHeight + dots(2);
        for (int u = 0; u < report.units.size(); ++u) {
            rows.push_back(units.rows(report.units.at(u)));
            const std::vector<Row> &unitRows = rows.back();
            qreal total = 0;
            for (const Row &row : unitRows)
                total += row.height;
            // At y 0 the page is still empty and turning it would gain nothing, so a unit longer
            // than a page starts there and is split below. With 3106 dots of body, a unit of 900
            // at y 2500 moves to the next page.
            if (y > 0 && y + total > bodyHeight) {
                ++pageAt;
                y = 0;
            }
            for (int r = 0; r < int(unitRows.size()); ++r) {
                if (y > 0 && y + unitRows.at(r).height > bodyHeight) {
                    ++pageAt;
                    y = 0;
                    for (int repeated : {0, 1}) {
                        // Only rows already placed are repeated. When the heads themselves move,
                        // only the title comes again; from row 2 on both do, and y moves down by
                        // their heights.
                        if (r > repeated) {
                            placed.push_back({pageAt, y, u, repeated});
                            y += unitRows.at(size_t(repeated)).height;
                        }
                    }
                }
                // The page number never falls from one entry to the next, which the painting loop
                // relies on.
                placed.push_back({pageAt, y, u, r});
                y += unitRows.at(size_t(r)).height;
            }
            y += units.gap();
        }
        // The fingerprint at the end, on a page of its own when the last has no room for it.
        int closingPage = pageAt;
        qreal closingY = y;
        // The closing text is not split to fill the rest of a page: it goes there whole or starts
        // on the next one.
        if (closingY + closing.document->documentLayout()->documentSize().height() * scale >
            bodyHeight) {
            closingPage = pageAt + 1;
            closingY = 0;
        }
        // closingPage counts from 0, so it equals the number of pages before it: closing text of
        // one page on index 4 makes 5 pages.
        const int pages = closingPage + closing.pages;

        QPainter painter;
        // Nothing has been drawn yet; the empty result tells the caller that the writer did not
        // start.
        if (!painter.begin(&writer))
            return std::nullopt;
        QFont small = front.document->defaultFont();
        small.setPointSizeF(7);
        const QFontMetricsF footMetrics(small, &writer);
        int current = 0;
        // Draws the footer of the current page. The number stands at the right and the footer text
        // gets the rest less 4 mm, shortened in the middle so that its start and end stay
        // readable. With a page of 2102 dots and a number 200 wide, about 1855 are left.
        const auto footed = [&](int number) {
            painter.save();
            painter.setFont(small);
            const QString text = QCoreApplication::translate("report", "Page %1 of %2")
                                     .arg(numberText(number + 1), numberText(pages));
            const qreal numberWidth = footMetrics.horizontalAdvance(text);
            const QRectF band(0, page.height() - footMetrics.height(), page.width(),
                              footMetrics.height());
            painter.setPen(smallInk);
            painter.drawLine(QPointF(0, band.top() - dots(1.5)),
                             QPointF(page.width(), band.top() - dots(1.5)));
            painter.drawText(band, Qt::AlignRight | Qt::AlignVCenter, text);
            painter.drawText(band.adjusted(0, 0, -numberWidth - dots(4), 0),
                             Qt::AlignLeft | Qt::AlignVCenter,
                             footMetrics.elidedText(foot, Qt::ElideMiddle,
                                                    band.width() - numberWidth - dots(4)));
            painter.restore();
        };
        // Moves forward only; a smaller number does nothing. Each page gets its footer just before
        // it is left, because the painter cannot return to it.
        const auto turnTo = [&](int number) {
            while (current < number) {
                footed(current);
                writer.newPage();
                ++current;
            }
        };
        const auto drawFlow = [&](const Flow &laid, int firstPage, qreal top) {
            for (int i = 0; i < laid.pages; ++i) {
                turnTo(firstPage + i);
                painter.save();
                // The order matters: top is in the writer's dots and so comes before the scaling,
                // while the shift to page i is in layout pixels and comes after it. Only the first
                // page starts at top. save() and restore() keep the scale away from the units and
                // footers.
                painter.translate(0, i == 0 ? top : 0);
                painter.scale(scale, scale);
                painter.translate(0, -i * body.height());
                // The rectangle limits the drawing to page i of the document, so that its other
                // pages do not show on this one.
                laid.document->drawContents(&painter, QRectF(QPointF(0, i * body.height()), body));
                painter.restore();
            }
        };
        drawFlow(front, 0, 0);
        for (const Placed &at : placed) {
            turnTo(at.page);
            units.draw(painter, report.units.at(at.unit),
                       rows.at(size_t(at.unit)).at(size_t(at.row)), at.y);
        }
        drawFlow(closing, closingPage, closingY);
        turnTo(pages - 1);
        // turnTo() adds a footer only to pages it leaves, so the last page gets its own here.
        footed(pages - 1);
        painter.end();
    }
    return out.data();
}

std::optional<text::Phrase> writePdf(const Report &report, const QString &path)
{
    const text::Phrase what = outputfile::thePdf();
    // Asked before the layout, so that a refused path does not cost the work of making the PDF;
    // write() asks again just before it opens the file.
    if (const auto refused = outputfile::refusal(path, what))
        return refused;
    const auto bytes = pdf(report);
    if (!bytes)
        return text::phrase("report", "Cannot write %1 %2: the PDF writer did not start")
            .arg(what)
            .arg(QDir::toNativeSeparators(path));
    return outputfile::write(path, *bytes, what);
}

} // namespace report
