#pragma once

#include "profiles/profile.h"
#include "write/writeplan.h"
#include "link/commands.h"

#include <QList>

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

// The settings form's widgets as values: what the form holds, and a profile put into it. The
// widgets belong to the window; the view only reads and fills them.
class FormView
{
public:
    struct Widgets
    {
        QComboBox *mode = nullptr; // TMode: blank, "RUDI", "Radio"
        QSpinBox *channel = nullptr;
        QSpinBox *spreadingFactor = nullptr;
        QLabel *networkId = nullptr;
        QLineEdit *localId = nullptr;
        QLineEdit *destinationId = nullptr;
        QComboBox *castMode = nullptr; // BMode: blank, "Unicast", "Multicast"
        QList<QLineEdit *> multicast;  // label_mc1 to label_mc10
    };

    // Watches the widgets for the user's edits.
    explicit FormView(const Widgets &widgets);
    FormView(const FormView &) = delete;
    FormView &operator=(const FormView &) = delete;

    // The mode chosen in the form; Unknown for the blank item.
    commands::TxMode mode() const;
    writeplan::SettingsForm values() const;
    // Puts what the profile sets into the form; what it keeps stays as it is. localId is the ID
    // the profile's rule gives the next unit, where it gives one.
    void fill(const Profile &profile, const std::optional<QString> &localId);

    // The user changed a field since the form was last read into or filled: what they typed is
    // not to be overwritten unasked.
    bool edited() const { return m_edited; }
    // The form holds a read (or was cleared) and nothing the user typed.
    void setUnedited() { m_edited = false; }

    const Widgets &widgets() const { return m_widgets; }

private:
    Widgets m_widgets;
    bool m_edited = false;
    bool m_filling = false; // the spin boxes say valueChanged for the program's changes too
};
