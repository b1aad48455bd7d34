#pragma once

#include <QByteArray>
#include <QString>

#include "text/phrase.h"

// Watches one conversation with a unit: the bytes on the line in both directions and the steps
// of the operation, for a log or a progress display. Called on the thread that holds the
// conversation, while it runs; it must not block.
class LinkObserver
{
public:
    virtual ~LinkObserver() = default;

    virtual void sent(const QString &port, const QByteArray &bytes)
    {
        Q_UNUSED(port)
        Q_UNUSED(bytes)
    }
    virtual void received(const QString &port, const QByteArray &bytes)
    {
        Q_UNUSED(port)
        Q_UNUSED(bytes)
    }
    // What the operation is doing now, in a few words ("Reading 3 of 8 settings…"): shown()
    // on a display, english() in a log.
    virtual void step(const text::Phrase &text) { Q_UNUSED(text) }
    // A diagnostic line: the mode word, echoes of some replies, the multicast commands sent.
    // The window prints them on its standard output; a script's tool keeps that for results.
    virtual void diagnostic(const QString &line) { Q_UNUSED(line) }
};
