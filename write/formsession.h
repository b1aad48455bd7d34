#pragma once

#include "write/unitwrite.h"
#include "write/writeplan.h"
#include "link/unitreading.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <variant>

// What the settings form stands for between operations: the last read of a unit, the port it
// came from, the multicast IDs it showed and the values the form cannot hold as the unit does.
// It decides whether a write from the form may start and what that write sends; the window only
// maps its widgets to these values and words the answers.
class FormSession
{
public:
    // The form's ranges; a value the unit holds outside them cannot be shown as it is.
    static constexpr int channelMin = 0;
    static constexpr int channelMax = 30;
    static constexpr int sfMin = 7;
    static constexpr int sfMax = 12;
    static constexpr int multicastFieldCount = 10;

    // Why a write from the form must not start.
    struct Refusal
    {
        enum class Kind {
            NotRead,       // no complete read: blank fields would overwrite the unit
            OtherPort,     // read from another port than the one chosen now
            NotReadInRudi, // a RUDI write, but the unit was read in Radio mode
            Unheld,        // the unit holds a value the form cannot show; set the field first
            Field,         // a field is not an ID
        };
        Kind kind = Kind::NotRead;
        QString key;      // the field: "channel", "localId", "multicast3", ...
        text::Phrase reason; // Field: why, naming the field
        QString readPort; // OtherPort: where the form was read
        QString port;     // OtherPort: the port chosen now
    };

    // A read came in on portName: the form now holds it (complete or not).
    void takeRead(const QString &portName, const ReadResult &result);
    // The user set this field; a value the form could not hold is the user's own now.
    void edited(const QString &key) { m_unheld.remove(key); }

    // Update Settings in this mode on portName with the form as it stands.
    std::variant<unitwrite::Request, Refusal>
    updateSettings(const QString &portName, commands::TxMode mode,
                   const writeplan::SettingsForm &form) const;
    // Update TX Mode: the mode alone, whatever the form holds.
    unitwrite::Request updateTxMode(commands::TxMode mode) const;
    // A write from the form went out: the lists it was planned from are spent.
    void written() { m_shown.clear(); }

    const ReadResult &lastRead() const { return m_lastRead; }
    bool holdsRead() const { return m_fromUnit; }
    QString readPort() const { return m_readPort; }
    // The multicast IDs the last RUDI read showed in the fields.
    const QStringList &shownMulticast() const { return m_shown; }
    // "channel", "spreadingFactor": read values outside the form's range, not yet set by hand.
    const QSet<QString> &unheld() const { return m_unheld; }

private:
    ReadResult m_lastRead;
    bool m_fromUnit = false;
    QString m_readPort;
    QStringList m_shown;
    QSet<QString> m_unheld;
};
