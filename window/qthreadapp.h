#pragma once

#include "unitreading.h"
#include "writeplan.h"

#include <QPixmap>
#include <QStringList>
#include <QWidget>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class PortSelector;
class PushBut1;
class StatusLine;

// The configuration window. The form is the data model: reads go straight into the widgets
// and writes are built straight from them. Every operation runs inside its click handler.
class QthreadApp : public QWidget
{
    Q_OBJECT

public:
    explicit QthreadApp(QWidget *parent = nullptr);

    void on_but1(); // Read Device
    void on_but2(); // Update TX Mode
    void on_but4(); // Refresh Coms
    void lms();     // Update Settings
    void pmacm();   // Update Settings, RUDI mode
    void radiom();  // Update Settings, Radio mode
    void cla();     // clears the form

    // Why the last operation did not do what was asked; empty when it did.
    QString statusText() const;

    QGroupBox *groupBox = nullptr;
    QGroupBox *groupBox1 = nullptr;
    QRadioButton *Serial_button = nullptr;
    QComboBox *Com_Select = nullptr;
    QComboBox *Baud_Select = nullptr;
    QLabel *Baud_label = nullptr;
    QLabel *LogoLabel_1 = nullptr;
    QLabel *LogoLabel_10 = nullptr;
    QLabel *LogoLabel_3 = nullptr;
    QLabel *weblabel = nullptr;
    QTabWidget *tabWidget_2 = nullptr;
    QWidget *tab_Power = nullptr;
    QWidget *tab_hist = nullptr;
    QLabel *label_500 = nullptr;
    QPixmap pixmap1;
    QPixmap pixmap10;
    QPixmap pixmap3;

    QComboBox *TMode = nullptr;
    QSpinBox *ch = nullptr;
    QSpinBox *sf = nullptr;
    QLabel *nid = nullptr;
    QLineEdit *lid = nullptr;
    QLineEdit *did = nullptr;
    QComboBox *BMode = nullptr;
    QLineEdit *label_mc1 = nullptr;
    QLineEdit *label_mc2 = nullptr;
    QLineEdit *label_mc3 = nullptr;
    QLineEdit *label_mc4 = nullptr;
    QLineEdit *label_mc5 = nullptr;
    QLineEdit *label_mc6 = nullptr;
    QLineEdit *label_mc7 = nullptr;
    QLineEdit *label_mc8 = nullptr;
    QLineEdit *label_mc9 = nullptr;
    QLineEdit *label_mc10 = nullptr;
    QLabel *label_800 = nullptr;
    QLabel *label_801 = nullptr;
    QLabel *label_802 = nullptr;
    QLabel *label_803 = nullptr;
    QLabel *label_804 = nullptr;
    QLabel *label_140 = nullptr;
    QLabel *label_8012 = nullptr;
    QLabel *label_8022 = nullptr;
    QLabel *label_1402 = nullptr;
    QLabel *label_8032 = nullptr;
    QFrame *label_805 = nullptr;
    QLabel *label_freq = nullptr;
    QLabel *label_ser = nullptr;
    QLabel *label_ser1 = nullptr;
    QLabel *label_129 = nullptr;
    QLabel *label_142 = nullptr;
    QLabel *label_143 = nullptr;
    StatusLine *statusLine = nullptr;
    PortSelector *portSelector = nullptr; // fills Com_Select and keeps it following the ports

    PushBut1 *but1 = nullptr;
    PushBut1 *but2 = nullptr;
    PushBut1 *but3 = nullptr;
    PushBut1 *but4 = nullptr;

    QStringList pmcast7;  // the multicast IDs shown by the last read
    QStringList pmcast8;  // the unit's multicast list as last read, with "0x"
    QStringList pmcast9;  // the IDs in the form, with "0x"
    QStringList pmcast10; // IDs to delete from the unit
    QStringList pmcast11; // IDs to add to the unit

private:
    void buildHeader();
    void buildModeGroup();
    void buildForm();
    QList<QLineEdit *> multicastFields() const;
    PortSettings currentPort(std::chrono::milliseconds readTimeout) const;
    void showReading(const UnitReading &reading);
    bool canWriteForm(const PortSettings &port);
    // Checks and sends a write, then reboots the unit; false (and said why) when it failed.
    bool sendWrite(const PortSettings &port, const QList<Command> &commands,
                   std::chrono::milliseconds rebootPause);
    // Waits for the unit to boot, reads it and names what it did not take.
    void readBack(const UnitReading &expected);
    static UnitReading formReading(const writeplan::SettingsForm &form, commands::TxMode mode);
    void checkReadBack(const UnitReading &expected);
    void report(const QString &text);

    // The unit's list entries that the form has no field for; a write never deletes them.
    QStringList m_unshownMulticast;
    // The form holds a complete read of the unit (and the user's edits of it).
    bool m_formFromUnit = false;
    ReadResult m_lastRead;
};
