#pragma once

// Whether the texts of a window fit the space its widgets give them: captions, buttons, the
// items of drop-downs, the radio button and the tab titles, as the style lays them out.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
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

} // namespace textfit
