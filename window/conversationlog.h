#pragma once

#include "link/linkobserver.h"

#include <QObject>
#include <QStringList>

// Everything the tool said to the unit and heard back, as transcript lines, for the Log page.
// Only the newest lines are kept, so a long session costs no more memory than a short one.
class ConversationLog : public QObject, public LinkObserver
{
    Q_OBJECT

public:
    static constexpr int defaultMaxLines = 5000;

    explicit ConversationLog(QObject *parent = nullptr);

    void sent(const QString &port, const QByteArray &bytes) override;
    void received(const QString &port, const QByteArray &bytes) override;
    void step(const text::Phrase &text) override;
    void diagnostic(const QString &line) override;

    const QStringList &lines() const { return m_lines; }
    int maxLines() const { return m_maxLines; }
    void setMaxLines(int count);
    void clear();

signals:
    void lineAdded(const QString &line);
    void stepStarted(const QString &text);

private:
    template <typename F> void onOwnThread(F f);
    void append(const QStringList &lines);

    QStringList m_lines;
    int m_maxLines = defaultMaxLines;
};
