#include "report/pdf.h"

#include "commission/outputfile.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDir>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

namespace report {

namespace {

constexpr int dotsPerInch = 300;
constexpr int layoutDotsPerInch = 96;
// Millimetres: the page's margins, and the band under the text that holds the footer.
const QMarginsF margins(16, 14, 16, 12);
constexpr qreal footerBand = 8;

qreal dots(qreal millimetres)
{
    return millimetres / 25.4 * dotsPerInch;
}

} // namespace

std::optional<QString> writePdf(const QString &html, const QString &path, const QString &footer)
{
    const QString shown = QDir::toNativeSeparators(path);
    if (const auto refused = outputfile::refusal(path, QStringLiteral("the PDF")))
        return refused;
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setResolution(dotsPerInch);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, margins,
                                         QPageLayout::Millimeter));
        writer.setCreator(QStringLiteral("lora-config"));

        // The page is laid out at 96 dots per inch, where the CSS pixels of a web page are,
        // whatever the screen, and drawn scaled onto the writer.
        QBuffer unused;
        QPdfWriter layoutDevice(&unused);
        layoutDevice.setResolution(layoutDotsPerInch);
        const qreal scale = qreal(dotsPerInch) / layoutDotsPerInch;
        const QRect page = writer.pageLayout().paintRectPixels(dotsPerInch);
        const QSizeF body(page.width() / scale, (page.height() - dots(footerBand)) / scale);

        QTextDocument document;
        document.documentLayout()->setPaintDevice(&layoutDevice);
        document.setHtml(html);
        writer.setTitle(document.metaInformation(QTextDocument::DocumentTitle));
        document.setPageSize(body);
        const int pages = document.pageCount();

        QPainter painter;
        if (!painter.begin(&writer))
            return QStringLiteral("Cannot write the PDF %1: the PDF writer did not start")
                .arg(shown);
        QFont small = document.defaultFont();
        small.setPointSizeF(7);
        painter.setFont(small);
        const QFontMetricsF metrics(small, &writer);
        for (int i = 0; i < pages; ++i) {
            if (i > 0)
                writer.newPage();
            painter.save();
            painter.scale(scale, scale);
            painter.translate(0, -i * body.height());
            document.drawContents(&painter, QRectF(QPointF(0, i * body.height()), body));
            painter.restore();
            const QString number = QStringLiteral("Page %1 of %2").arg(i + 1).arg(pages);
            const qreal numberWidth = metrics.horizontalAdvance(number);
            const QRectF band(0, page.height() - metrics.height(), page.width(), metrics.height());
            painter.setPen(QColor(0x40, 0x4a, 0x58));
            painter.drawLine(QPointF(0, band.top() - dots(1.5)),
                             QPointF(page.width(), band.top() - dots(1.5)));
            painter.drawText(band, Qt::AlignRight | Qt::AlignVCenter, number);
            painter.drawText(
                band.adjusted(0, 0, -numberWidth - dots(4), 0), Qt::AlignLeft | Qt::AlignVCenter,
                metrics.elidedText(footer, Qt::ElideMiddle, band.width() - numberWidth - dots(4)));
        }
        painter.end();
    }
    return outputfile::write(path, pdf.data(), QStringLiteral("the PDF"));
}

} // namespace report
