#pragma once

// Whether the texts of a window fit the space its widgets give them: captions, buttons, the
// items of drop-downs, the radio button, the tab titles and the headings of tables, as the style
// lays them out; and the placeholders of empty fields.
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionHeader>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

#include <algorithm>

namespace textfit {

// "name "text": WxH in WxH" for every text of `window`'s visible widgets that does not fit.
inline QStringList clipped(QWidget *window)
{
    QStringList found;
    auto check = [&found](QWidget *w, const QString &text, const QRect &space) {
        const QFontMetrics metrics = w->fontMetrics();
        const QStringList lines = text.split('\n');
        int width = 0;
        for (const QString &line : lines)
            width = std::max(width, metrics.horizontalAdvance(line));
        const int height = metrics.height() + (lines.size() - 1) * metrics.lineSpacing();
        if (width > space.width() || height > space.height())
            found << QStringLiteral("%1 \"%2\": %3x%4 in %5x%6")
                         .arg(w->objectName(), lines.first())
                         .arg(width)
                         .arg(height)
                         .arg(space.width())
                         .arg(space.height());
    };
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        if (!label->wordWrap()) {
            check(label, label->text(), label->contentsRect());
            continue;
        }
        // A wrapped text needs the height of its lines, and no word wider than the label.
        const QRect space = label->contentsRect();
        const QRect needed = label->fontMetrics().boundingRect(
            QRect(space.topLeft(), QSize(space.width(), 1 << 20)),
            int(label->alignment()) | Qt::TextWordWrap, label->text());
        if (needed.width() > space.width() || needed.height() > space.height())
            found << QStringLiteral("%1 \"%2\": %3x%4 in %5x%6 (wrapped)")
                         .arg(label->objectName(), label->text().section('\n', 0, 0))
                         .arg(needed.width())
                         .arg(needed.height())
                         .arg(space.width())
                         .arg(space.height());
    }
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        if (!button->isVisible())
            continue;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        check(button, button->text(),
              button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button));
    }
    for (QComboBox *combo : window->findChildren<QComboBox *>()) {
        if (!combo->isVisible())
            continue;
        QStyleOptionComboBox option;
        option.initFrom(combo);
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                           QStyle::SC_ComboBoxEditField, combo);
        for (int i = 0; i < combo->count(); ++i)
            check(combo, combo->itemText(i), field);
    }
    for (QRadioButton *radio : window->findChildren<QRadioButton *>()) {
        if (!radio->isVisible())
            continue;
        QStyleOptionButton option;
        option.initFrom(radio);
        check(radio, radio->text(),
              radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio));
    }
    // Each heading of a table in its section, as the header's style sheet pads it.
    for (QHeaderView *header : window->findChildren<QHeaderView *>()) {
        if (!header->isVisible() || !header->model())
            continue;
        for (int i = 0; i < header->count(); ++i) {
            if (header->isSectionHidden(i))
                continue;
            const QString text = header->model()->headerData(i, header->orientation()).toString();
            if (text.isEmpty())
                continue;
            QStyleOptionHeader option;
            option.initFrom(header);
            option.orientation = header->orientation();
            option.section = i;
            option.text = text;
            option.textAlignment = header->defaultAlignment();
            option.rect = header->orientation() == Qt::Horizontal
                              ? QRect(header->sectionViewportPosition(i), 0, header->sectionSize(i),
                                      header->height())
                              : QRect(0, header->sectionViewportPosition(i), header->width(),
                                      header->sectionSize(i));
            check(header, text,
                  header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header));
        }
    }
    // Each title in its tab, and the tabs together within the part of the bar that shows.
    for (QTabBar *bar : window->findChildren<QTabBar *>()) {
        if (!bar->isVisible() || bar->count() == 0)
            continue;
        for (int i = 0; i < bar->count(); ++i) {
            QStyleOptionTab option;
            option.initFrom(bar);
            option.rect = bar->tabRect(i);
            option.text = bar->tabText(i);
            check(bar, bar->tabText(i),
                  bar->style()->subElementRect(QStyle::SE_TabBarTabText, &option, bar));
        }
        const QRect last = bar->tabRect(bar->count() - 1);
        const QRect shown = QRect(bar->mapTo(window, last.topLeft()), last.size());
        if (!window->rect().contains(shown))
            found << QStringLiteral("%1: the tab \"%2\" reaches past the window")
                         .arg(bar->objectName(), bar->tabText(bar->count() - 1));
    }
    return found;
}

// The same for the hints of the visible empty fields, each in the field's text rectangle: the
// style's, less the field's text margins and the two pixels a line edit keeps at each side.
inline QStringList clippedPlaceholders(QWidget *window)
{
    QStringList found;
    for (QLineEdit *edit : window->findChildren<QLineEdit *>()) {
        if (!edit->isVisible() || !edit->text().isEmpty() || edit->placeholderText().isEmpty())
            continue;
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.rect = edit->rect();
        option.lineWidth =
            edit->hasFrame()
                ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                : 0;
        const QRect space = edit->style()
                                ->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                                .marginsRemoved(edit->textMargins())
                                .adjusted(2, 0, -2, 0);
        const QFontMetrics metrics = edit->fontMetrics();
        const int width = metrics.horizontalAdvance(edit->placeholderText());
        if (width > space.width() || metrics.height() > space.height())
            found << QStringLiteral("%1 \"%2\": %3x%4 in %5x%6")
                         .arg(edit->objectName(), edit->placeholderText())
                         .arg(width)
                         .arg(metrics.height())
                         .arg(space.width())
                         .arg(space.height());
    }
    return found;
}

} // namespace textfit
