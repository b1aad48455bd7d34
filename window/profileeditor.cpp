/*
 * Edits a profile in a dialog with one row per setting: a choice whose first entry keeps the
 * unit's setting, a field where a value is typed, and a message line for faults. setProfile fills
 * the rows and takes a snapshot, against which edited() later tells whether there is something to
 * lose. Saving runs the other way: typedSettings turns the rows into JSON, check() has
 * profile::checkSettings judge it and marks the faulty rows, and saveTo asks before it changes an
 * existing file, writes and emits saved(). Fields, choices and messages are found by row key, so
 * the constructor must make the rows before anything reads them.
 */
#include "window/profileeditor.h"

#include "link/settingtable.h"
#include "window/dialogbutton.h"
#include "window/fonts.h"
#include "window/hoverbutton.h"
#include "window/plaindialogs.h"
#include "window/plaintooltip.h"
#include "window/styles.h"
#include "window/wrappedlabel.h"
#include "write/comparison.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

#include <algorithm>

using namespace commands;

// The window's frame colour, and the one that marks a field that cannot be saved.
static const char frameColour[] = "border-color: rgba(200,140,255,255)";
// markInvalid swaps the two texts inside a widget's style sheet, so a sheet must spell the frame
// colour exactly like the first one to turn red. The dimmed frame of a disabled field has another
// alpha value and stays as it is.
static const char invalidFrameColour[] = "border-color: rgba(255,80,80,255)";

// A field whose setting is kept shows its value dimmed: it is not what will be saved.
static const QString style_value = QStringLiteral("QLineEdit {%1} QLineEdit:disabled {color: "
                                                  "rgba(20,220,50,80); border-color: "
                                                  "rgba(200,140,255,80);}")
                                       .arg(QLatin1String(styles::style_field));

static const int fieldHeight = 32;

// A field is never narrower than its hint: without the counter's columns the multicast field
// would show only the start of it, in English too.
static void fitPlaceholder(QLineEdit *edit)
{
    // The style sheet's font, padding and border count only once the widget is polished; measured
    // earlier, the width would be that of an unstyled field.
    edit->ensurePolished();
    constexpr int probe = 1000;
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = QRect(0, 0, probe, edit->height());
    option.lineWidth = edit->hasFrame()
                           ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                           : 0;
    // A line edit keeps two pixels free at each side of its text.
    const int space = edit->style()
                          ->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                          .marginsRemoved(edit->textMargins())
                          .width() -
                      4;
    // What the frame and margins take from the probe width is added to the text's width. If 976 of
    // 1000 pixels are left for text, 24 are overhead, and a hint of 300 pixels needs a field of
    // 324.
    const int needed =
        probe - space + edit->fontMetrics().horizontalAdvance(edit->placeholderText());
    // Only ever raises the minimum, so a short hint leaves the width that addRow gave.
    edit->setMinimumWidth(std::max(edit->minimumWidth(), needed));
}
static const int outcomeHeight = 40; // two lines

// Row keys are this prefix and the setting's key. typedSettings cuts it off again at the first
// dot, so the prefix must hold exactly one, at its end.
static const QString settingsPrefix = QStringLiteral("settings.");

// Order matters here: the rows, then the counter's extra fields, then the grid that places them,
// then the buttons and question functions, and setProfile last, because it touches nearly all of
// these.
ProfileEditor::ProfileEditor(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("profileEditor"));
    setStyleSheet(QLatin1String(styles::style_page));
    setFont(font_but());
    setModal(true);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(2);
    auto *column = new QVBoxLayout(this);
    // The editor is never smaller than its contents: a long fault under a field widens it.
    column->setSizeConstraint(QLayout::SetMinimumSize);
    column->setContentsMargins(24, 20, 24, 16);
    column->addLayout(grid);

    addRow(nameKey, tr("Name"), {}, true);
    QStringList keys{nameKey};
    for (const QString &key : profile::settingKeys()) {
        // The entry is dereferenced at once, so each key of settingKeys() needs a row in the
        // setting table.
        const settingtable::Entry &row = *settingtable::byKey(key);
        const QString rowKey = settingsPrefix + key;
        const QString caption = QCoreApplication::translate("Setting", row.caption);
        keys << rowKey;
        switch (row.kind) {
        // The two modes have no field, as the choice itself is the value. setProfile selects by
        // index (0 keep, 1 Rudi, 2 Radio), so the order of the entries must not change alone.
        case settingtable::Kind::Mode:
            addRow(
                rowKey, caption,
                {tr(keepChoice), profile::modeText(TxMode::Rudi), profile::modeText(TxMode::Radio)},
                false);
            break;
        case settingtable::Kind::CastMode:
            addRow(rowKey, caption,
                   {tr(keepChoice), profile::castModeText(CastMode::Unicast),
                    profile::castModeText(CastMode::Multicast)},
                   false);
            break;
        case settingtable::Kind::LocalId:
            // The index of each choice is also the number of its LocalIdRule::Kind; setProfile and
            // typedSettings cast between the two.
            addRow(rowKey, caption, {tr(keepChoice), tr(fixedChoice), tr(counterChoice)}, true);
            break;
        case settingtable::Kind::Number:
        case settingtable::Kind::Id:
        case settingtable::Kind::IdList:
            addRow(rowKey, caption, {tr(keepChoice), tr(setChoice)}, true);
            break;
        }
    }
    field(multicastKey)->setPlaceholderText(tr("IDs separated by blanks; none: empty"));
    // Must follow the line that sets the placeholder, whose text it measures.
    fitPlaceholder(field(multicastKey));
    field(nameKey)->setPlaceholderText(tr("e.g. Site A, hall 3"));

    // The counter's step sits beside its start.
    m_stepCaption = new QLabel(tr("step"), this);
    m_stepCaption->setFont(font_but3());
    m_stepCaption->setStyleSheet(QLatin1String(styles::style_plain));
    auto *step = new QLineEdit(this);
    step->setObjectName(QStringLiteral("step"));
    step->setFont(font_but());
    step->setStyleSheet(style_value);
    step->setFixedSize(90, fieldHeight);
    step->setAccessibleName(tr("Local ID counter step"));
    // Registered among the fields but without a choice or message of its own: faults of the step
    // appear on the local ID's message line.
    m_fields.insert(stepKey, step);
    // textEdited comes from typing only, not from setText, so filling the editor by code does not
    // pass through here.
    connect(step, &QLineEdit::textEdited, this, [this] {
        markInvalid(field(stepKey), false);
        message(localIdKey)->clear();
    });

    // A counter's last ID ("to") beside its start: a hall or station gets its own block.
    m_endCaption = new QLabel(tr("to"), this);
    m_endCaption->setFont(font_but3());
    m_endCaption->setStyleSheet(QLatin1String(styles::style_plain));
    auto *end = new QLineEdit(this);
    end->setObjectName(QStringLiteral("end"));
    end->setFont(font_but());
    end->setStyleSheet(style_value);
    end->setFixedSize(90, fieldHeight);
    end->setPlaceholderText(tr("none"));
    end->setAccessibleName(tr("Local ID counter end"));
    m_fields.insert(endKey, end);
    connect(end, &QLineEdit::textEdited, this, [this] {
        markInvalid(field(endKey), false);
        message(localIdKey)->clear();
    });

    // Rows: caption, choice, field (and the counter's end and step), then the message under them.
    for (int i = 0; i < keys.size(); ++i) {
        const QString &key = keys.at(i);
        // Each key takes two grid rows: the name has 0 and its message 1, the first setting 2 and
        // 3, and so on.
        const int row = 2 * i;
        // Found by the object name that addRow gave the label; the two spellings must agree.
        auto *caption = findChild<QLabel *>(QStringLiteral("caption:") + key);
        grid->addWidget(caption, row, 0);
        if (QComboBox *box = choice(key))
            grid->addWidget(box, row, 1);
        if (QLineEdit *edit = field(key)) {
            const bool wide = key == nameKey || key == multicastKey;
            const int column = key == nameKey ? 1 : 2;
            // The grid's last column is 6. The name has no choice, so it starts at column 1 and
            // spans 6; the multicast IDs start at 2 and span 5. Other fields stay in column 2,
            // which leaves 3 to 6 free for the counter's end and step.
            grid->addWidget(edit, row, column, 1, wide ? 6 - column + 1 : 1);
        }
        grid->addWidget(message(key), row + 1, 1, 1, 6);
    }
    grid->addWidget(m_endCaption, 2 * keys.indexOf(localIdKey), 3, Qt::AlignRight);
    grid->addWidget(end, 2 * keys.indexOf(localIdKey), 4);
    grid->addWidget(m_stepCaption, 2 * keys.indexOf(localIdKey), 5, Qt::AlignRight);
    grid->addWidget(step, 2 * keys.indexOf(localIdKey), 6);
    grid->setColumnStretch(2, 1);

    m_outcome = new QLabel(this);
    m_outcome->setObjectName(QStringLiteral("outcome"));
    m_outcome->setFont(font_but());
    m_outcome->setTextFormat(Qt::PlainText);
    m_outcome->setWordWrap(true);
    m_outcome->setMinimumHeight(outcomeHeight);
    m_outcome->setStyleSheet(QLatin1String(styles::style_green));
    m_save = dialogButton(this, "saveEdited", tr("Save"),
                          tr("Writes the profile to its file, after showing what changes"));
    m_saveAs = dialogButton(this, "saveEditedAs", tr("Save As\u2026"),
                            tr("Writes the profile to a file you choose"));
    m_close = dialogButton(this, "closeEditor", tr("Close"),
                           tr("Closes the editor; edits not saved are asked about"));
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addWidget(m_outcome, 1);
    buttons->addWidget(m_save);
    buttons->addWidget(m_saveAs);
    buttons->addWidget(m_close);
    column->addSpacing(8);
    column->addLayout(buttons);

    connect(m_save, &QPushButton::clicked, this, &ProfileEditor::save);
    connect(m_saveAs, &QPushButton::clicked, this, &ProfileEditor::saveAs);
    connect(m_close, &QPushButton::clicked, this, &ProfileEditor::reject);

    // The questions are replaceable functions; the code that calls them copes with an empty one.
    // The file dialog does not ask about overwriting, because saveTo does so itself and can list
    // what would change.
    askSavePath = [this](const QString &suggested) {
        return plaindialogs::saveFileName(this, tr("Save profile as"), suggested,
                                          tr("Profiles (*.json);;All files (*)"),
                                          QFileDialog::DontConfirmOverwrite);
    };
    askConfirm = [this](const QString &title, const QString &text) {
        return plaindialogs::ask(this, title, text);
    };
    // reject() relies on the order of the buttons: 0 saves, 1 discards, and 2 or a closed question
    // (-1) keeps the editor open.
    askUnsaved = [this](const QString &question) {
        return plaindialogs::choose(this, tr("Save the profile?"), question,
                                    {tr("Save"), tr("Discard"), tr("Cancel")});
    };
    // Starts as a new, empty profile, so there is a snapshot to compare with even if setProfile is
    // not called again.
    setProfile(Profile{}, QString());
}

// Makes a row's widgets and enters them in the maps under the key; the constructor places them in
// the grid later. An empty list of choices gives a row without a box, as for the name.
void ProfileEditor::addRow(const QString &key, const QString &caption, const QStringList &choices,
                           bool withField)
{
    auto *label = new QLabel(caption, this);
    label->setObjectName(QStringLiteral("caption:") + key);
    label->setFont(font_but3());
    label->setStyleSheet(QLatin1String(styles::style_plain));
    if (!choices.isEmpty()) {
        auto *box = new QComboBox(this);
        box->setObjectName(key + QStringLiteral(".choice"));
        box->setFont(font_but());
        box->setStyleSheet(QLatin1String(styles::style_cast));
        box->addItems(choices);
        box->setFixedHeight(fieldHeight);
        box->setMinimumWidth(190);
        box->setAccessibleName(caption);
        m_choices.insert(key, box);
        // Connected after the entries are added: the first one already changes the current index,
        // and updateEnabled would then reach for the counter's fields, which do not exist yet.
        connect(box, qOverload<int>(&QComboBox::currentIndexChanged), this,
                &ProfileEditor::updateEnabled);
        // activated is sent only when the user picks an entry, while currentIndexChanged also
        // follows setProfile.
        connect(box, qOverload<int>(&QComboBox::activated), this, [this, key] {
            message(key)->clear();
            markInvalid(field(key), false);
        });
        label->setBuddy(box);
    }
    if (withField) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(key);
        edit->setFont(font_but());
        edit->setStyleSheet(style_value);
        edit->setFixedHeight(fieldHeight);
        edit->setMinimumWidth(160);
        edit->setAccessibleName(choices.isEmpty() ? caption : tr("%1 value").arg(caption));
        m_fields.insert(key, edit);
        connect(edit, &QLineEdit::textEdited, this, [this, key] {
            message(key)->clear();
            markInvalid(field(key), false);
        });
        if (choices.isEmpty())
            label->setBuddy(edit);
    }
    auto *note = new QLabel(this);
    note->setObjectName(key + QStringLiteral(".message"));
    note->setTextFormat(Qt::PlainText);
    note->setFont(font_but());
    note->setStyleSheet(QLatin1String(styles::style_fault));
    // Room for one line is kept even while there is no message, so the rows do not jump when a
    // fault appears.
    note->setMinimumHeight(QFontMetrics(font_but()).height() + 2);
    m_messages.insert(key, note);
}

void ProfileEditor::setProfile(const Profile &p, const QString &path)
{
    // Made absolute so that a later change of the working folder does not send Save elsewhere.
    m_path = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    setWindowTitle(m_path.isEmpty() ? tr("New profile")
                                    : tr("Profile %1").arg(QFileInfo(m_path).fileName()));
    // Marks left by the profile shown before would otherwise stay on the new values.
    clearFaults();
    m_outcome->clear();
    field(nameKey)->setText(p.name);
    // For a setting that may be absent: a value selects entry 1 and is written into the field, no
    // value selects "keep" and empties it.
    const auto set = [this](const QString &key, const auto &value, auto &&text) {
        choice(key)->setCurrentIndex(value ? 1 : 0);
        field(key)->setText(value ? text(*value) : QString());
    };
    const auto number = [](int value) { return QString::number(value); };
    const auto id = [](const QString &value) { return value; };
    choice(modeKey)->setCurrentIndex(!p.mode ? 0 : *p.mode == TxMode::Radio ? 2 : 1);
    for (const settingtable::Entry &row : settingtable::all()) {
        // The table's entry holds a pointer to the profile's member, so a number or ID setting
        // added to the table is filled in here without a line of its own.
        if (row.kind == settingtable::Kind::Number)
            set(settingsPrefix + row.key, p.*row.profileNumber, number);
        else if (row.kind == settingtable::Kind::Id)
            set(settingsPrefix + row.key, p.*row.profileId, id);
    }
    choice(castModeKey)
        ->setCurrentIndex(!p.castMode                          ? 0
                          : *p.castMode == CastMode::Multicast ? 2
                                                               : 1);
    set(multicastKey, p.multicastIds,
        [](const QStringList &ids) { return ids.join(QLatin1Char(' ')); });
    choice(localIdKey)->setCurrentIndex(int(p.localId.kind));
    field(localIdKey)->setText(p.localId.value);
    field(stepKey)->setText(QString::number(p.localId.step));
    field(endKey)->setText(p.localId.end);
    m_save->setEnabled(!m_path.isEmpty());
    // A new profile has no file to save to yet.
    m_save->setToolTip(m_path.isEmpty() ? tr("A new profile has no file yet: Save As\u2026 "
                                             "chooses one")
                                        : QString());
    // Called directly because a choice whose index did not change sends no signal.
    updateEnabled();
    // Taken last, when the widgets hold the new values; an earlier snapshot would make an
    // untouched profile look edited.
    m_shown = snapshot();
}

// Built from what would be saved rather than from raw text: retyping 7 as 07 in a number field is
// no edit. The faults are dropped, as a half-typed value may be compared too.
QJsonObject ProfileEditor::snapshot() const
{
    QList<ProfileFault> faults;
    QJsonObject shown = typedSettings(faults);
    shown.insert(QStringLiteral("name"), field(nameKey)->text());
    // The choices are added because a missing number leaves no trace in the settings: going from
    // "keep" to a set but still empty number changes only the index.
    for (auto it = m_choices.cbegin(); it != m_choices.cend(); ++it)
        shown.insert(QStringLiteral("choice:") + it.key(), it.value()->currentIndex());
    return shown;
}

bool ProfileEditor::edited() const
{
    return snapshot() != m_shown;
}

// QDialog brings Escape and the window's close button here as well, so the question about unsaved
// edits covers them. The dialog's result is Rejected even after a successful save; the saved()
// signal is what tells of it.
void ProfileEditor::reject()
{
    if (edited() && askUnsaved) {
        const QString question =
            m_path.isEmpty()
                ? tr("The new profile has edits that are not saved. Save them before the editor "
                     "closes?")
                : tr("%1 has edits that are not saved. Save them before the editor closes?")
                      .arg(QFileInfo(m_path).fileName());
        const int answer = askUnsaved(question);
        if (answer == 0 && !save())
            return; // not saved: the editor stays open and says why
        // Cancel and a closed question both leave the editor open with its edits.
        if (answer != 0 && answer != 1)
            return;
    }
    QDialog::reject();
}

void ProfileEditor::updateEnabled()
{
    for (auto it = m_fields.begin(); it != m_fields.end(); ++it) {
        // The name, the step and the end have no choice and are skipped. A disabled field keeps
        // its text, so changing to "keep" and back loses nothing.
        if (QComboBox *box = choice(it.key()))
            it.value()->setEnabled(box->currentIndex() != 0);
    }
    const bool counting = choice(localIdKey)->currentIndex() == int(LocalIdRule::Kind::Counter);
    field(stepKey)->setVisible(counting);
    m_stepCaption->setVisible(counting);
    field(endKey)->setVisible(counting);
    m_endCaption->setVisible(counting);
}

// Builds the settings object from the rows; a kept setting is left out, except for the local ID,
// whose rule is always present. Only missing numbers are reported in faults here, other errors
// being left to profile::checkSettings.
QJsonObject ProfileEditor::typedSettings(QList<ProfileFault> &faults) const
{
    QJsonObject settings;
    const auto chosen = [this](const QString &key) { return choice(key)->currentIndex() != 0; };
    const auto text = [this](const QString &key) { return field(key)->text().trimmed(); };
    // A number as typed; a text the loader then refuses in its own words.
    const auto number = [&](const QString &key) -> QJsonValue {
        bool isNumber = false;
        // "12" becomes the number 12; "12a" or a value too large for an int stays text.
        const int value = text(key).toInt(&isNumber);
        return isNumber ? QJsonValue(value) : QJsonValue(text(key));
    };
    const auto numberSetting = [&](const QString &key) {
        if (!chosen(key))
            return;
        // Reported here because a number left empty would otherwise reach the check as an empty
        // text, not as a missing value.
        if (text(key).isEmpty())
            faults.append(
                {key, text::Phrase::fact(
                          tr("missing; type a value or choose \"%1\"").arg(tr(keepChoice)))});
        else
            settings.insert(key.section(QLatin1Char('.'), 1), number(key));
    };
    const auto idSetting = [&](const QString &key) {
        if (chosen(key))
            settings.insert(key.section(QLatin1Char('.'), 1), text(key));
    };
    if (chosen(modeKey))
        settings.insert(QStringLiteral("transmissionMode"), choice(modeKey)->currentText());
    for (const settingtable::Entry &row : settingtable::all()) {
        if (row.kind == settingtable::Kind::Number)
            numberSetting(settingsPrefix + row.key);
        else if (row.kind == settingtable::Kind::Id)
            idSetting(settingsPrefix + row.key);
    }
    // The text of the chosen entry is the value itself, in lower case, so the wording of these
    // entries decides what is stored.
    if (chosen(castModeKey))
        settings.insert(QStringLiteral("castMode"), choice(castModeKey)->currentText().toLower());
    if (chosen(multicastKey)) {
        // A run of blanks, commas and semicolons is one separator: "12, 34;56" gives three IDs. A
        // chosen but empty field gives an empty list, which differs from a kept setting, whose key
        // is absent.
        static const QRegularExpression separators(QStringLiteral("[\\s,;]+"));
        settings.insert(
            QStringLiteral("multicastIds"),
            QJsonArray::fromStringList(text(multicastKey).split(separators, Qt::SkipEmptyParts)));
    }
    QJsonObject rule;
    switch (LocalIdRule::Kind(choice(localIdKey)->currentIndex())) {
    case LocalIdRule::Kind::Keep:
        rule.insert(QStringLiteral("rule"), QStringLiteral("keep"));
        break;
    case LocalIdRule::Kind::Fixed:
        rule.insert(QStringLiteral("rule"), QStringLiteral("fixed"));
        rule.insert(QStringLiteral("value"), text(localIdKey));
        break;
    case LocalIdRule::Kind::Counter:
        rule.insert(QStringLiteral("rule"), QStringLiteral("counter"));
        rule.insert(QStringLiteral("start"), text(localIdKey));
        if (text(stepKey).isEmpty())
            faults.append({stepKey, text::Phrase::fact(tr("missing; type 1 to 255"))});
        else
            rule.insert(QStringLiteral("step"), number(stepKey));
        // An empty end is no fault: the key is left out, and the counter has no last ID.
        if (!text(endKey).isEmpty())
            rule.insert(QStringLiteral("end"), text(endKey));
        break;
    }
    settings.insert(QStringLiteral("localId"), rule);
    return settings;
}

// Joins the faults found while reading the rows with those of profile::checkSettings, shows them,
// and returns a profile only when there are none.
ProfileCheck ProfileEditor::check()
{
    clearFaults();
    QList<ProfileFault> faults;
    const QJsonObject settings = typedSettings(faults);
    ProfileCheck checked = profile::checkSettings(field(nameKey)->text(), settings);
    // A missing value found here is the only fault of its row.
    for (const ProfileFault &fault : checked.faults) {
        // Compared by widget, not by key, since several keys can lead to the same field. The local
        // ID's start, step and end are separate fields, so each can still report one fault.
        const bool rowTaken =
            std::any_of(faults.cbegin(), faults.cend(), [&](const ProfileFault &f) {
                return widgetOf(f.key) == widgetOf(fault.key);
            });
        if (!rowTaken)
            faults.append(fault);
    }
    for (const ProfileFault &fault : faults)
        showFault(fault.key, fault.reason.shown());
    if (!faults.isEmpty()) {
        // The cursor goes to the first field to correct.
        if (QWidget *first = widgetOf(faults.first().key))
            first->setFocus(Qt::OtherFocusReason);
        // A missing number was left out of the settings, where it looks like a kept one, so the
        // check may have made a profile all the same. It must not be saved.
        checked.profile.reset();
        checked.faults = faults;
    }
    return checked;
}

// Faults of the local ID and the multicast IDs may carry a longer key than the row, hence the
// match on the beginning. A key that belongs to no row gives an empty string.
QString ProfileEditor::rowOf(const QString &faultKey) const
{
    if (faultKey.startsWith(localIdKey))
        return localIdKey;
    if (faultKey.startsWith(multicastKey))
        return multicastKey;
    return m_messages.contains(faultKey) ? faultKey : QString();
}

// The widget to mark and focus: the field where the row has one, otherwise the choice, as for the
// two modes.
QWidget *ProfileEditor::widgetOf(const QString &faultKey) const
{
    if (faultKey == stepKey || faultKey == endKey)
        return field(faultKey);
    const QString row = rowOf(faultKey);
    if (QLineEdit *edit = field(row))
        return edit;
    return choice(row);
}

void ProfileEditor::showFault(const QString &key, const QString &reason)
{
    const QString row = rowOf(key);
    QLabel *note = message(row);
    if (!note)
        return;
    // The step's fault stands under the whole local ID row, so it names its field.
    const QString text = key == stepKey ? tr("step: %1").arg(reason) : reason;
    // Two faults of one row: the local ID's start and its counter's step or end.
    note->setText(note->text().isEmpty() ? text : tr("%1; %2").arg(note->text(), text));
    note->setToolTip(plainToolTip(note->text()));
    QWidget *at = widgetOf(key);
    markInvalid(at, true);
    // A screen reader says why with the field.
    if (at)
        at->setAccessibleDescription(text);
}

void ProfileEditor::clearFaults()
{
    // Fields and choices are both gone through, as widgetOf may have marked either kind.
    for (QLabel *note : qAsConst(m_messages))
        note->clear();
    for (QLineEdit *edit : qAsConst(m_fields)) {
        markInvalid(edit, false);
        edit->setAccessibleDescription(QString());
    }
    for (QComboBox *box : qAsConst(m_choices)) {
        markInvalid(box, false);
        box->setAccessibleDescription(QString());
    }
}

void ProfileEditor::markInvalid(QWidget *widget, bool invalid)
{
    if (!widget)
        return;
    // Holds the widget's normal style sheet while it is marked; whether the property exists is the
    // mark itself.
    const char *property = "loraValidStyle";
    const QVariant valid = widget->property(property);
    // Marking twice would store the red sheet as the normal one, and clearing an unmarked widget
    // would wipe its style.
    if (invalid == valid.isValid())
        return;
    if (invalid) {
        widget->setProperty(property, widget->styleSheet());
        QString style = widget->styleSheet();
        style.replace(QLatin1String(frameColour), QLatin1String(invalidFrameColour));
        widget->setStyleSheet(style);
    } else {
        widget->setStyleSheet(valid.toString());
        // Setting an invalid QVariant removes the dynamic property, so the widget counts as
        // unmarked again.
        widget->setProperty(property, QVariant());
    }
}

// True only when the file was written; reject() closes after "Save" only then.
bool ProfileEditor::save()
{
    return m_path.isEmpty() ? saveAs() : saveTo(m_path);
}

bool ProfileEditor::saveAs()
{
    const QString suggested =
        m_path.isEmpty() ? QDir::home().filePath(QStringLiteral("profile.json")) : m_path;
    const QString path = askSavePath ? askSavePath(suggested) : QString();
    // An empty path means the file dialog was cancelled: nothing is written and no message
    // appears.
    return !path.isEmpty() && saveTo(path);
}

// Nothing of the editor's path, title or snapshot changes until the file is written, so a refused
// or failed save leaves the edits pending.
bool ProfileEditor::saveTo(const QString &path)
{
    const auto say = [this](const QString &text, bool good) {
        // Set before the height is worked out, since that is measured on the label itself.
        m_outcome->setText(text);
        m_outcome->setToolTip(plainToolTip(text));
        // A long path wraps to a third line: the editor grows rather than cut it off.
        m_outcome->setMinimumHeight(std::max(outcomeHeight, wrappedHeight(m_outcome)));
        m_outcome->setStyleSheet(QLatin1String(good ? styles::style_green : styles::style_fault));
    };
    const ProfileCheck checked = check();
    if (!checked.ok()) {
        say(tr("Not saved: correct the fields marked in red."), false);
        return false;
    }
    const Profile &made = *checked.profile;
    const QString file = QFileInfo(path).fileName();
    if (QFileInfo::exists(path)) {
        // The comparison is with the file as it is on the disk now, not with what the editor
        // opened, so a change made elsewhere in between shows up in the question.
        const ProfileResult existing = profile::load(path);
        QString title;
        QString question;
        if (!existing.ok()) {
            title = tr("Replace %1?").arg(file);
            question = tr("%1 is not a profile this tool can read:\n%2\n\nSaving replaces all it "
                          "holds. Replace it?")
                           .arg(file, existing.error.shown());
        } else if (const QList<text::Phrase> phrases =
                       profile::differencePhrases(*existing.profile, made);
                   !phrases.isEmpty()) {
            // The sentence below puts the first bullet itself; join() adds one before each further
            // change.
            QStringList changes;
            for (const text::Phrase &change : phrases)
                changes << change.shown();
            title = tr("Change %1?").arg(file);
            question = tr("Saving changes the profile %1:\n\n\u2022 %2\n\nSave these changes?")
                           .arg(file, changes.join(QStringLiteral("\n\u2022 ")));
        }
        // An unchanged profile leaves the question empty and is written without asking. If a
        // question is due but no function is there to ask it, that counts as a no.
        if (!question.isEmpty() && !(askConfirm && askConfirm(title, question))) {
            say(tr("Not saved: %1 was left as it was.").arg(file), false);
            return false;
        }
    }
    const ProfileSaveResult written = profile::save(made, path);
    if (!written.saved) {
        say(written.error.shown(), false);
        return false;
    }
    // After Save As the editor belongs to the new file: its name is in the title, and the next
    // Save goes there.
    m_path = QFileInfo(path).absoluteFilePath();
    setWindowTitle(tr("Profile %1").arg(file));
    m_save->setEnabled(true);
    m_save->setToolTip(QString());
    // The saved state is the new baseline, so closing now asks nothing.
    m_shown = snapshot();
    say(tr("Saved as %1.").arg(QDir::toNativeSeparators(m_path)), true);
    // Sent last, so a receiver finds the path, title and snapshot already up to date.
    emit saved(m_path, made, written.content);
    return true;
}
