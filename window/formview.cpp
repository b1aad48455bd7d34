#include "window/formview.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

using namespace commands;

TxMode FormView::mode() const
{
    const QString text = m_widgets.mode->currentText();
    if (text == profile::modeText(TxMode::Rudi))
        return TxMode::Rudi;
    if (text == profile::modeText(TxMode::Radio))
        return TxMode::Radio;
    return TxMode::Unknown;
}

writeplan::SettingsForm FormView::values() const
{
    writeplan::SettingsForm form;
    form.channel = m_widgets.channel->value();
    form.spreadingFactor = m_widgets.spreadingFactor->value();
    form.networkId = m_widgets.networkId->text();
    form.localId = m_widgets.localId->text();
    form.destinationId = m_widgets.destinationId->text();
    // A blank cast mode is written as unicast.
    form.castMode = m_widgets.castMode->currentText() == castModeName(CastMode::Multicast)
                        ? CastMode::Multicast
                        : CastMode::Unicast;
    for (QLineEdit *field : m_widgets.multicast)
        form.multicastFields.append(field->text());
    return form;
}

void FormView::fill(const Profile &p, const std::optional<QString> &localId)
{
    const Widgets &w = m_widgets;
    if (p.mode)
        w.mode->setCurrentIndex(w.mode->findText(profile::modeText(*p.mode)));
    if (p.channel)
        w.channel->setValue(*p.channel);
    if (p.spreadingFactor)
        w.spreadingFactor->setValue(*p.spreadingFactor);
    if (p.localId.kind == LocalIdRule::Kind::Fixed)
        w.localId->setText(p.localId.value);
    else if (localId)
        w.localId->setText(*localId);
    if (p.destinationId)
        w.destinationId->setText(*p.destinationId);
    if (p.castMode)
        w.castMode->setCurrentIndex(w.castMode->findText(profile::castModeText(*p.castMode)));
    if (p.multicastIds) {
        for (int i = 0; i < w.multicast.size(); ++i)
            w.multicast.at(i)->setText(i < p.multicastIds->size() ? p.multicastIds->at(i)
                                                                  : QString());
    }
}
