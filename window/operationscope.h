#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// Marks an operation in progress (operations nest: a write ends with a read). While one runs,
// the window keeps painting and shows a busy cursor, but user input waits until it returns, and
// a request to close the window takes effect only then.
class OperationScope : public QObject
{
    Q_OBJECT

public:
    explicit OperationScope(QWidget *window);
    ~OperationScope() override;

    bool isOutermost() const { return m_outermost; }
    static bool isRunning();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_window;
    bool m_outermost = false;
    bool m_closeRequested = false;
};
