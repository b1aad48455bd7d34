/*
 * Shows a network's site plan as a line of counts, a table of units and a message below them. The
 * constructor builds the widgets once and ties three of the buttons to the host's functions, so
 * the import, the check and the replacement run outside the dialog. The caller brings the results
 * back through showStatus, which refills counts and table from a status, and showMessage, which
 * colours a sentence as good or as a fault. No status is kept here: the dialog shows what the last
 * calls gave it.
 */
#include "window/plandialog.h"

#include "window/dialogbutton.h"
#include "window/fonts.h"
#include "window/hoverbutton.h"
#include "window/planwording.h"
#include "window/styles.h"

#include <QColor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

PlanDialog::PlanDialog(const Host &host, const QString &networkId, QWidget *parent)
    : QDialog(parent), m_host(host)
{
    setWindowTitle(tr("Site Plan: network %1").arg(networkId));
    setStyleSheet(QLatin1String(styles::style_page));
    setFont(font_but());

    m_counts = new QLabel(this);
    m_counts->setObjectName(QStringLiteral("planCounts"));
    // Plain text keeps a network ID that looks like markup from being read as rich text; the
    // message label below is set the same way.
    m_counts->setTextFormat(Qt::PlainText);
    m_counts->setFont(font_but3());
    m_counts->setStyleSheet(QLatin1String(styles::style_plain));

    m_table = new QTableWidget(this);
    m_table->setObjectName(QStringLiteral("planUnits"));
    m_table->setFont(font_but());
    m_table->setStyleSheet(QLatin1String(styles::style_table));
    // ColumnCount closes the Column enum, so it is 5. The header captions, and the texts that
    // showStatus lists for a row, must stay in the enum's order.
    m_table->setColumnCount(ColumnCount);
    m_table->setHorizontalHeaderLabels(
        {tr("Row"), tr("Label"), tr("Position"), tr("Local ID"), tr("State")});
    m_table->horizontalHeader()->setStyleSheet(QLatin1String(styles::style_table_head));
    m_table->horizontalHeader()->setFont(font_but3());
    // The state has no width of its own: it takes what the other four columns (620 pixels
    // together) leave, which gives its longer texts room.
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab then leaves the table for the next widget instead of stepping from cell to cell, so the
    // buttons stay within reach of the keyboard.
    m_table->setTabKeyNavigation(false);
    m_table->setColumnWidth(RowColumn, 60);
    m_table->setColumnWidth(LabelColumn, 200);
    m_table->setColumnWidth(PositionColumn, 260);
    m_table->setColumnWidth(LocalIdColumn, 100);
    m_table->setMinimumSize(900, 300);
    m_table->setAccessibleName(tr("The plan's units and where each stands"));

    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("planMessage"));
    m_message->setTextFormat(Qt::PlainText);
    m_message->setWordWrap(true);
    m_message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_message->setMinimumHeight(80);
    m_message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_message->setStyleSheet(QLatin1String(styles::style_green));

    auto *importButton = dialogButton(this, "importPlan", tr("Import Plan…"),
                                      tr("Reads a plan file (CSV) into the registry for the open "
                                         "profile's network"));
    auto *checkButton =
        dialogButton(this, "checkPlan", tr("Check"), tr("Checks the plan as a whole network"));
    auto *replaceButton = dialogButton(this, "replaceUnit", tr("Replace…"),
                                       tr("The unit on the port, with the label typed on the page, "
                                          "takes a failed unit's row and is written"));
    auto *close = dialogButton(this, "closePlan", tr("Close"), tr("Closes the plan"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(importButton);
    buttons->addWidget(checkButton);
    buttons->addWidget(replaceButton);
    buttons->addStretch(1);
    buttons->addWidget(close);

    auto *column = new QVBoxLayout(this);
    column->addWidget(m_counts);
    column->addWidget(m_table, 1);
    column->addWidget(m_message);
    column->addLayout(buttons);

    // Copies the function into the slot, so a later change of m_host would not reach the buttons.
    // With an empty function the click does nothing; calling it would throw
    // std::bad_function_call.
    const auto call = [](const std::function<void()> &f) {
        return [f] {
            if (f)
                f();
        };
    };
    connect(importButton, &QPushButton::clicked, this, call(m_host.importPlan));
    connect(checkButton, &QPushButton::clicked, this, call(m_host.check));
    connect(replaceButton, &QPushButton::clicked, this, call(m_host.replace));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

// Rebuilds counts and table from scratch; the message is left alone, so it outlives a refresh.
void PlanDialog::showStatus(const StationSession::PlanStatus &status)
{
    const plan::Progress &progress = status.progress;
    // Emptied before the plan is looked at: a network without a plan must not keep the rows of an
    // earlier status.
    m_table->setRowCount(0);
    if (!status.plan) {
        m_counts->setText(tr("Network %1 has no plan yet.").arg(status.network));
        return;
    }
    // The size of notInPlan fills %n and picks the plural form; the chained calls then fill %1 to
    // %5 in turn, so their order must follow the sentence.
    m_counts->setText(tr("%1 done, %2 to do, %3 failed, %4 differ, %5 replaced; %n "
                         "unit(s) found that are not in the plan",
                         nullptr, int(progress.notInPlan.size()))
                          .arg(progress.count(plan::State::Done))
                          .arg(progress.count(plan::State::Todo))
                          .arg(progress.count(plan::State::Failed))
                          .arg(progress.count(plan::State::Differs))
                          .arg(progress.count(plan::State::Replaced)));
    m_table->setRowCount(progress.entries.size());
    for (int i = 0; i < progress.entries.size(); ++i) {
        const plan::Progress::Entry &entry = progress.entries.at(i);
        QString state = planwording::stateText(entry.state);
        // A replaced unit also names the one that took its place, and a differing one the local ID
        // it holds, provided a unit is recorded for the entry.
        if (entry.state == plan::State::Replaced)
            state = tr("%1 by %2").arg(state, entry.replacedBy);
        else if (entry.unit && entry.state == plan::State::Differs)
            state = tr("%1: holds %2").arg(state, entry.unit->localId);
        // A row number of 0 or less shows as an empty cell.
        const QStringList texts{entry.row > 0 ? QString::number(entry.row) : QString(), entry.label,
                                entry.position, entry.localId, state};
        for (int column = 0; column < ColumnCount; ++column) {
            auto *item = new QTableWidgetItem(texts.at(column));
            if (column == StateColumn && entry.state != plan::State::Done &&
                entry.state != plan::State::Todo)
                item->setForeground(QColor(255, 80, 80));
            // The table takes ownership of the item and deletes it when the rows are cleared next
            // time.
            m_table->setItem(i, column, item);
        }
    }
}

void PlanDialog::showMessage(const QString &text, bool good)
{
    m_message->setText(text);
    m_message->setStyleSheet(QLatin1String(good ? styles::style_green : styles::style_fault));
}
