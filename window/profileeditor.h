#pragma once

#include "profiles/profile.h"

#include <QDialog>
#include <QHash>
#include <QString>

#include <functional>

class PushBut1;
class QComboBox;
class QLabel;
class QLineEdit;

// Makes and changes a profile: its name and, per setting, "keep the unit's" or a value. The
// fields are checked by the loader's own rules (profile::checkSettings), each fault shown at its
// field. Saving over a file lists what changes in it and asks first.
class ProfileEditor : public QDialog
{
    Q_OBJECT

public:
    // The keys of the rows, as the profile file names the settings.
    static inline const QString nameKey = QStringLiteral("name");
    static inline const QString modeKey = QStringLiteral("settings.transmissionMode");
    static inline const QString channelKey = QStringLiteral("settings.channel");
    static inline const QString sfKey = QStringLiteral("settings.spreadingFactor");
    static inline const QString networkIdKey = QStringLiteral("settings.networkId");
    static inline const QString castModeKey = QStringLiteral("settings.castMode");
    static inline const QString destinationIdKey = QStringLiteral("settings.destinationId");
    static inline const QString multicastKey = QStringLiteral("settings.multicastIds");
    static inline const QString localIdKey = QStringLiteral("settings.localId");
    static inline const QString stepKey = QStringLiteral("settings.localId.step");
    static inline const QString endKey = QStringLiteral("settings.localId.end");

    // The items of the choices, untranslated: keep is the first of every choice.
    static constexpr const char keepChoice[] = QT_TR_NOOP("keep the unit's");
    static constexpr const char setChoice[] = QT_TR_NOOP("set to");
    static constexpr const char fixedChoice[] = QT_TR_NOOP("fixed");
    static constexpr const char counterChoice[] = QT_TR_NOOP("counter from");

    explicit ProfileEditor(QWidget *parent = nullptr);

    // Shows the profile; path is the file it came from, empty for a new one.
    void setProfile(const Profile &profile, const QString &path);
    QString path() const { return m_path; }

    // The profile the fields hold; the faults are shown at their fields.
    ProfileCheck check();
    // Save writes to path(), Save As asks for a file first. A file that exists is changed only
    // after the user agreed to the differences.
    bool save();
    bool saveAs();
    bool saveTo(const QString &path);

    // Blocking dialogs; tests put their own answers here. Empty path: cancelled.
    std::function<QString(const QString &suggested)> askSavePath;
    std::function<bool(const QString &title, const QString &text)> askConfirm;
    // Edits not saved when the editor closes: 0 save them, 1 throw them away, else stay open.
    std::function<int(const QString &question)> askUnsaved;

    // The fields differ from what was shown or saved last.
    bool edited() const;

    // The row's choice (keep / set to / a mode) and value field, and the message under it.
    QComboBox *choice(const QString &key) const { return m_choices.value(key); }
    QLineEdit *field(const QString &key) const { return m_fields.value(key); }
    QLabel *message(const QString &key) const { return m_messages.value(key); }
    // What the last Save said, under the fields.
    QLabel *outcomeLabel() const { return m_outcome; }

public slots:
    // Close, Esc and the window's close button: unsaved edits are asked about first.
    void reject() override;

signals:
    // The file now holds the profile; content is what was written.
    void saved(const QString &path, const Profile &profile, const QByteArray &content);

private:
    void addRow(const QString &key, const QString &caption, const QStringList &choices,
                bool withField);
    void updateEnabled();
    // What the fields hold, to tell an edit from what was shown or saved.
    QJsonObject snapshot() const;
    void showFault(const QString &key, const QString &reason);
    void clearFaults();
    QJsonObject typedSettings(QList<ProfileFault> &faults) const;
    QString rowOf(const QString &faultKey) const;
    QWidget *widgetOf(const QString &faultKey) const;
    void markInvalid(QWidget *widget, bool invalid);

    QString m_path;
    QJsonObject m_shown; // the fields as shown or saved last
    QHash<QString, QComboBox *> m_choices;
    QHash<QString, QLineEdit *> m_fields;
    QHash<QString, QLabel *> m_messages;
    QLabel *m_stepCaption = nullptr;
    QLabel *m_endCaption = nullptr;
    QLabel *m_outcome = nullptr;
    PushBut1 *m_save = nullptr;
    PushBut1 *m_saveAs = nullptr;
    PushBut1 *m_close = nullptr;
};
