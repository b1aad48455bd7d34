/*
 * Lays the text out at the label's inner width with ample height, then adds what frame and margins
 * take up.
 */
#include "window/wrappedlabel.h"

#include <QLabel>

int wrappedHeight(const QLabel *label)
{
    const QRect space = label->contentsRect();
    const int lines = label->fontMetrics()
                          .boundingRect(QRect(0, 0, space.width(), 1 << 20),
                                        int(label->alignment()) | Qt::TextWordWrap, label->text())
                          .height();
    return lines + label->height() - space.height();
}
