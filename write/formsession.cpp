#include "write/formsession.h"

using namespace commands;

void FormSession::takeRead(const QString &portName, const ReadResult &result)
{
    m_lastRead = result;
    m_fromUnit = result.complete;
    m_readPort = result.complete ? portName : QString();
    m_unheld.clear();
    const UnitReading &reading = result.reading;
    if (reading.mode == TxMode::Unknown)
        return;
    if (reading.channel && (*reading.channel < channelMin || *reading.channel > channelMax))
        m_unheld.insert(QStringLiteral("channel"));
    if (reading.spreadingFactor &&
        (*reading.spreadingFactor < sfMin || *reading.spreadingFactor > sfMax))
        m_unheld.insert(QStringLiteral("spreadingFactor"));
    // Only a RUDI read changes the list the form showed.
    if (reading.mode == TxMode::Rudi && reading.multicast)
        m_shown = reading.multicast->shown.mid(0, multicastFieldCount);
}

std::variant<unitwrite::Request, FormSession::Refusal>
FormSession::updateSettings(const QString &portName, TxMode mode,
                            const writeplan::SettingsForm &form) const
{
    using Kind = Refusal::Kind;
    if (!m_fromUnit)
        return Refusal{Kind::NotRead, {}, {}, {}, {}};
    if (m_readPort != portName)
        return Refusal{Kind::OtherPort, {}, {}, m_readPort, portName};
    if (mode == TxMode::Rudi && m_lastRead.reading.mode != TxMode::Rudi)
        return Refusal{Kind::NotReadInRudi, {}, {}, {}, {}};
    for (const QString &key : {QStringLiteral("channel"), QStringLiteral("spreadingFactor")}) {
        if (m_unheld.contains(key))
            return Refusal{Kind::Unheld, key, {}, {}, {}};
    }
    const auto checked = writeplan::checkedForm(form, mode);
    if (const auto *problem = std::get_if<writeplan::FieldProblem>(&checked))
        return Refusal{Kind::Field, problem->key, problem->reason, {}, {}};

    unitwrite::Request request;
    request.form = std::get<writeplan::SettingsForm>(checked);
    request.formMode = mode;
    request.shownMulticast = m_shown;
    request.lastRead = m_lastRead.reading;
    return request;
}

unitwrite::Request FormSession::updateTxMode(TxMode mode) const
{
    unitwrite::Request request;
    request.mode = mode;
    request.lastRead = m_lastRead.reading;
    return request;
}
