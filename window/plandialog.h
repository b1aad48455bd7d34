#pragma once

#include "site/stationsession.h"

#include <QDialog>

#include <functional>

class QLabel;
class QTableWidget;
class PushBut1;

// The network's site plan: each planned unit with where it stands, the check's findings, and
// the plan's import and a unit's replacement. The page does the work; the dialog shows it.
class PlanDialog : public QDialog
{
    Q_OBJECT

public:
    enum Column { RowColumn, LabelColumn, PositionColumn, LocalIdColumn, StateColumn, ColumnCount };

    struct Host
    {
        std::function<void()> importPlan;
        std::function<void()> check;
        std::function<void()> replace;
    };

    explicit PlanDialog(const Host &host, const QString &networkId, QWidget *parent = nullptr);

    void showStatus(const StationSession::PlanStatus &status);
    void showMessage(const QString &text, bool good);

    QTableWidget *table() const { return m_table; }
    QLabel *message() const { return m_message; }
    QLabel *counts() const { return m_counts; }

private:
    Host m_host;
    QTableWidget *m_table = nullptr;
    QLabel *m_counts = nullptr;
    QLabel *m_message = nullptr;
};
