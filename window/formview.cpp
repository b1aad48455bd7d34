/*
 * Translates between the form's widgets and plain values: values() and mode() read them, fill()
 * writes a profile into them. Signal handlers connected in the constructor set m_edited when the
 * user changes something, and m_filling keeps fill()'s own changes from counting as such.
 */
#include "window/formview.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QSpinBox>

using namespace commands;

FormView::FormView(const Widgets &widgets) : m_widgets(widgets)
{
    const auto edited = [this] {
        if (!m_filling)
            m_edited = true;
    };
    // Signals of the user's hand only, but for the spin boxes, which have none.
    for (QComboBox *box : {widgets.mode, widgets.castMode})
        QObject::connect(box, qOverload<int>(&QComboBox::activated), box, edited);
    for (QSpinBox *box : {widgets.channel, widgets.spreadingFactor})
        QObject::connect(box, qOverload<int>(&QSpinBox::valueChanged), box, edited);
    QList<QLineEdit *> fields = widgets.multicast;
    fields << widgets.localId << widgets.destinationId;
    for (QLineEdit *field : fields)
        QObject::connect(field, &QLineEdit::textEdited, field, edited);
}

// The text is compared with the profile's own names for the modes, so the order of the items in
// the box does not matter.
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
    // All fields are passed on in order, blank ones included; nothing is validated here.
    for (QLineEdit *field : m_widgets.multicast)
        form.multicastFields.append(field->text());
    return form;
}

void FormView::fill(const Profile &p, const std::optional<QString> &localId)
{
    const Widgets &w = m_widgets;
    // Set for the whole of fill() and restored on return. Without it, setValue() on a spin box
    // would mark the form as edited by the user.
    const QScopedValueRollback<bool> filling(m_filling, true);
    m_edited = false;
    if (p.mode)
        w.mode->setCurrentIndex(w.mode->findText(profile::modeText(*p.mode)));
    if (p.channel)
        w.channel->setValue(*p.channel);
    if (p.spreadingFactor)
        w.spreadingFactor->setValue(*p.spreadingFactor);
    if (p.networkId)
        w.networkId->setText(*p.networkId);
    // A fixed ID in the profile wins over the localId argument; with neither, the field keeps its
    // text.
    if (p.localId.kind == LocalIdRule::Kind::Fixed)
        w.localId->setText(p.localId.value);
    else if (localId)
        w.localId->setText(*localId);
    if (p.destinationId)
        w.destinationId->setText(*p.destinationId);
    if (p.castMode)
        w.castMode->setCurrentIndex(w.castMode->findText(profile::castModeText(*p.castMode)));
    if (p.multicastIds) {
        // Every multicast field is written, so old IDs do not linger: three IDs in ten fields fill
        // three and empty seven. Surplus IDs are not shown.
        for (int i = 0; i < w.multicast.size(); ++i)
            w.multicast.at(i)->setText(i < p.multicastIds->size() ? p.multicastIds->at(i)
                                                                  : QString());
    }
}
