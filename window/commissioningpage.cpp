/*
 * Commissions units from an open profile: it compares or writes the unit on the chosen port and
 * shows the outcome as rows, a verdict and a status message. A command gathers its inputs and
 * hands the work to the worker; a callback then draws the result. One operation scope spans such a
 * run, so code that begins it must also see it ended. The widgets are built at the first show, and
 * state set earlier waits in members until then. Units and plans go through one station session,
 * replaced when another registry is chosen.
 */
#include "window/commissioningpage.h"

#include "plan/planfile.h"
#include "window/plandialog.h"
#include "window/planwording.h"

#include "link/hexid.h"
#include "link/settingtable.h"
#include "link/timing.h"
#include "platform/appsettings.h"
#include "ports/portchoice.h"
#include "site/registry.h"
#include "site/registrylocation.h"
#include "site/sitewrite.h"
#include "site/stationsession.h"
#include "text/phraselist.h"
#include "window/diagnostics.h"
#include "window/fonts.h"
#include "window/formview.h"
#include "window/hoverbutton.h"
#include "window/operationscope.h"
#include "window/operationworker.h"
#include "window/plaindialogs.h"
#include "window/plaintooltip.h"
#include "window/portselector.h"
#include "window/profileeditor.h"
#include "window/reportdialog.h"
#include "window/sitedialog.h"
#include "window/statusline.h"
#include "window/styles.h"
#include "window/wording.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QScrollArea>
#include <QSet>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>

#include <algorithm>

using namespace commands;
using comparison::ComparisonRow;

// Marks in words as well as signs: colour alone does not tell them apart.
static const char markDiffers[] = QT_TRANSLATE_NOOP("CommissioningPage", "≠ differs");
static const char markSame[] = QT_TRANSLATE_NOOP("CommissioningPage", "= same");
static const char markNotCompared[] = QT_TRANSLATE_NOOP("CommissioningPage", "– not compared");
static const char markTaken[] = QT_TRANSLATE_NOOP("CommissioningPage", "✓ taken");
static const char markNotSent[] = QT_TRANSLATE_NOOP("CommissioningPage", "– not sent");
static const char markUnverified[] = QT_TRANSLATE_NOOP("CommissioningPage", "? not verified");

static QString noProfileMessage()
{
    return CommissioningPage::tr("No profile: click Open Profile… or New Profile… first.");
}

// For a newcomer, in the page's empty table until a profile is open.
static QString guideText()
{
    return CommissioningPage::tr(
        "How a site is commissioned\n\n"
        "1.  Open the site's profile (Open Profile…) or make one (New Profile…);\n"
        "     Save Form As Profile… starts one from the settings read into the form.\n"
        "2.  Plug in a unit, choose its port and click Compare: nothing is written.\n"
        "3.  Click Apply: what differs is written, the unit reboots and is read back.\n"
        "     Type or scan the label on the unit first, to tie its record to it.\n"
        "4.  Plug in the next unit and repeat 2 and 3; a Local ID counter takes the network's\n"
        "     next free ID from the unit registry, never one another unit holds.\n"
        "5.  Site Units… lists the network's units, checks them and makes the report.");
}

static QString profileFilter()
{
    return CommissioningPage::tr("Profiles (*.json);;All files (*)");
}

// Names of the stored choices: renaming one loses what was saved under it. The port has two
// entries, because restoreChoices looks for the adapter's serial number first and falls back on
// the port name.
static const QString keyProfile = QStringLiteral("commissioning/profile");
static const QString keyPortSerial = QStringLiteral("port/serialNumber");
static const QString keyPortName = QStringLiteral("port/name");
static const QString keyBaudRate = QStringLiteral("port/baudRate");
static const QString keyRegistry = registrylocation::settingKey;
static const QString keyOperator = QStringLiteral("registry/operator");
static const QString keyStation = QStringLiteral("registry/station");

static const QColor differsColour(200, 140, 255);
// Also used for settings that were not sent or could not be verified, not just for those the unit
// did not take.
static const QColor notTakenColour(255, 80, 80);

static const int rowHeight = 26;

// Fills the callables through which the page asks questions and runs dialogs, so that others can
// be put in their place and no window opens. They may also be empty: the code that uses them tests
// this first and then acts as if the person had declined, or for openUrl as if opening had failed.
// No widget of the page is made here; that waits for showEvent.
CommissioningPage::CommissioningPage(const Host &host, QWidget *parent)
    : QWidget(parent), m_host(host)
{
    askOpenPath = [this] {
        return plaindialogs::openFileName(this, tr("Open profile"),
                                          m_path.isEmpty() ? QDir::homePath() : m_path,
                                          profileFilter());
    };
    askFillForm = [this](const QString &question) {
        return plaindialogs::ask(this, tr("Replace your edits in the form?"), question);
    };
    runEditor = [](ProfileEditor &editor) { editor.exec(); };
    askIfDone = [this](const QString &question) {
        return plaindialogs::choose(
            this, tr("Already commissioned?"), question,
            {tr("Same Unit: Keep Its ID"), tr("Second Unit: New ID"), tr("Cancel")});
    };
    runSite = [](SiteDialog &dialog) { dialog.exec(); };
    runPlan = [](PlanDialog &dialog) { dialog.exec(); };
    askPlanPath = [this] {
        return plaindialogs::openFileName(this, tr("Import plan"), QDir::homePath(),
                                          tr("Plans (*.csv);;All files (*)"));
    };
    askTakePlan = [this](const QString &question) {
        return plaindialogs::ask(this, tr("Replace the plan?"), question);
    };
    askReplaced = [this](const QString &newLabel) {
        bool ok = false;
        const QString old = QInputDialog::getText(
            this, tr("Replace a unit"),
            tr("The unit on the port, labelled %1, takes the row of the failed "
               "unit labelled:")
                .arg(newLabel),
            QLineEdit::Normal, QString(), &ok);
        // Cancel and a blank answer both give an empty text, which replaceUnit takes as a wish to
        // stop.
        return ok ? old.trimmed() : QString();
    };
    openUrl = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
    // The user's choice, not a list rebuilt after a replug.
    connect(m_host.portBox, qOverload<int>(&QComboBox::activated), this,
            &CommissioningPage::rememberPort);
    connect(m_host.baudBox, qOverload<int>(&QComboBox::activated), this,
            &CommissioningPage::rememberBaud);
}

CommissioningPage::~CommissioningPage() = default;

// The first show builds the page and later ones find m_table set. Until then there are no widgets
// to draw on, so methods that can run earlier, such as takeProfile from restoreChoices, must test
// for them first.
void CommissioningPage::showEvent(QShowEvent *event)
{
    if (!m_table)
        build();
    QWidget::showEvent(event);
}

// Makes a child at a fixed place; the parent owns it. The object name lets findChild and style
// sheets pick it out. A null style leaves the widget's own style sheet alone, which makeButton
// relies on.
template <typename W>
static W *make(QWidget *parent, const char *name, const QRect &geometry, const QFont &font,
               const char *style)
{
    auto *widget = new W(parent);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(geometry);
    widget->setFont(font);
    if (style)
        widget->setStyleSheet(QLatin1String(style));
    return widget;
}

// Plain text is set before the words, so a file name or a message that looks like markup is shown
// letter by letter.
static QLabel *makeLabel(QWidget *parent, const char *name, const QRect &geometry,
                         const QString &text, const QFont &font, const char *style)
{
    auto *label = make<QLabel>(parent, name, geometry, font, style);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

static PushBut1 *makeButton(QWidget *parent, const char *name, const QRect &geometry,
                            const QString &text, const QString &description)
{
    auto *button = make<PushBut1>(parent, name, geometry, font_but3(), nullptr);
    button->setText(text);
    button->setAccessibleDescription(description);
    return button;
}

// Places the controls by fixed coordinates, connects them, sets the Tab order and at the end draws
// the state gathered so far. That last part needs the controls to exist: while they are missing,
// showProfile returns at once, and showRows and showVerdict just store what they are given.
void CommissioningPage::build()
{
    using namespace styles;
    m_open = makeButton(this, "openProfile", QRect(20, 15, 170, 45), tr("Open Profile…"),
                        tr("Opens a profile file and puts its settings into the "
                           "form; no unit is touched"));
    m_new = makeButton(this, "newProfile", QRect(195, 15, 165, 45), tr("New Profile…"),
                       tr("Makes a profile in the editor, setting by setting"));
    m_edit = makeButton(this, "editProfile", QRect(365, 15, 165, 45), tr("Edit Profile…"),
                        tr("Changes the open profile in the editor"));
    m_save = makeButton(this, "saveProfile", QRect(535, 15, 250, 45), tr("Save Form As Profile…"),
                        tr("Makes a profile of the settings in the form and opens "
                           "it in the editor"));
    m_compare = makeButton(this, "compareUnit", QRect(800, 15, 170, 45), tr("Compare"),
                           tr("Reads the unit and shows each setting beside the "
                              "profile's; nothing is written"));
    m_apply = makeButton(this, "applyProfile", QRect(800, 70, 170, 45), tr("Apply"),
                         tr("Writes what differs from the profile to the unit, "
                            "reboots it, reads it back and records the result"));

    m_profileCaption = makeLabel(this, "profileCaption", QRect(20, 70, 120, 28), tr("Profile"),
                                 font_but3(), style_plain);
    m_profileLabel = makeLabel(this, "profileName", QRect(140, 70, 640, 28), QString(), font_but3(),
                               style_green);
    m_ruleCaption = makeLabel(this, "ruleCaption", QRect(20, 102, 120, 28), tr("Local ID"),
                              font_but3(), style_plain);
    m_ruleLabel = makeLabel(this, "localIdRule", QRect(140, 102, 340, 28), QString(), font_but3(),
                            style_green);
    m_labelCaption = makeLabel(this, "labelCaption", QRect(490, 102, 80, 28), tr("Label"),
                               font_but3(), style_plain);
    // A caption longer than its place takes the gap after the rule, ending at the field.
    if (const int needed = m_labelCaption->fontMetrics().horizontalAdvance(m_labelCaption->text());
        needed > m_labelCaption->width()) {
        // The rule label ends at x 479, so the caption may start at 480 at the earliest, and its
        // end stays at 570. A text needing 85 pixels starts at 485 and gets 85; one needing 120
        // starts at 480 and is held to 90.
        const int left = std::max(m_ruleLabel->geometry().right() + 1, 570 - needed);
        m_labelCaption->setGeometry(left, 102, 570 - left, 28);
    }
    m_labelEdit =
        make<QLineEdit>(this, "unitLabel", QRect(570, 100, 210, 32), font_but(), style_field);
    m_labelEdit->setPlaceholderText(tr("type or scan"));
    m_labelEdit->setAccessibleName(tr("Label on the unit"));
    m_labelEdit->setAccessibleDescription(
        tr("The serial number on the unit's sticker, recorded with its local ID"));
    m_labelCaption->setBuddy(m_labelEdit);
    // A scanner types the label and presses Enter: the label is kept, nothing is written.
    connect(m_labelEdit, &QLineEdit::returnPressed, this, [this] { m_apply->setFocus(); });

    m_table = make<QTableWidget>(this, "comparison", QRect(20, 140, 950, 238), font_but(),
                                 styles::style_table);
    m_table->setColumnCount(ColumnCount);
    m_table->setHorizontalHeaderLabels({tr("Setting"), tr("Unit"), tr("Profile"), tr("Result")});
    m_table->horizontalHeader()->setStyleSheet(QLatin1String(styles::style_table_head));
    m_table->horizontalHeader()->setFont(font_but3());
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(rowHeight);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setWordWrap(false);
    // Tab leaves the table for the next control, as everywhere else in the window.
    m_table->setTabKeyNavigation(false);
    m_table->setColumnWidth(SettingColumn, 230);
    m_table->setColumnWidth(UnitColumn, 240);
    m_table->setColumnWidth(ProfileColumn, 240);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setAccessibleName(tr("Unit and profile, setting by setting"));

    m_guide =
        makeLabel(this, "guide", QRect(20, 140, 950, 238), guideText(), font_but3(), style_plain);
    m_guide->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_guide->setAccessibleName(tr("How a site is commissioned"));

    // A long verdict (a write, the registry's word, the record's) scrolls in its place rather
    // than lose its last lines under the registry's row.
    auto *verdictArea = make<QScrollArea>(this, "verdictArea", QRect(20, 385, 525, 53), font_but(),
                                          "QScrollArea { background: transparent; border: none; }");
    verdictArea->setFrameShape(QFrame::NoFrame);
    verdictArea->setFocusPolicy(Qt::NoFocus); // the verdict is read, not typed into
    verdictArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verdictArea->setWidgetResizable(true);
    verdictArea->viewport()->setAutoFillBackground(false);
    m_verdictLabel =
        makeLabel(verdictArea, "verdict", QRect(0, 0, 520, 52), QString(), font_but(), style_green);
    m_verdictLabel->setWordWrap(true);
    m_verdictLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_verdictLabel->setAccessibleName(tr("Verdict"));
    // The area takes the label over as its widget. As it is resizable, the label follows the
    // area's width, wraps there and grows downwards into the scroll range.
    verdictArea->setWidget(m_verdictLabel);
    m_records = makeButton(this, "openRecords", QRect(740, 426, 230, 38), tr("Open Records Folder"),
                           tr("Opens the folder of the records, one CSV file a day"));
    // The registry every Apply and Compare goes to, in view at all times.
    // Under the verdict, inside the page's fixed height; the whole text in the tool tip.
    m_registryCaption = makeLabel(this, "registryCaption", QRect(20, 440, 90, 26), tr("Registry"),
                                  font_but3(), style_plain);
    m_registryLabel = makeLabel(this, "registryInUse", QRect(110, 440, 430, 26), QString(),
                                font_but3(), style_green);
    m_registryCaption->setBuddy(m_registryLabel);
    m_registryLabel->setAccessibleName(tr("Registry in use"));

    connect(m_open, &QPushButton::clicked, this, &CommissioningPage::askAndOpen);
    connect(m_new, &QPushButton::clicked, this, &CommissioningPage::newProfile);
    connect(m_edit, &QPushButton::clicked, this, &CommissioningPage::editProfile);
    connect(m_save, &QPushButton::clicked, this, &CommissioningPage::saveFormAsProfile);
    connect(m_compare, &QPushButton::clicked, this, &CommissioningPage::compare);
    connect(m_apply, &QPushButton::clicked, this, &CommissioningPage::apply);
    connect(m_records, &QPushButton::clicked, this, &CommissioningPage::openRecordsFolder);
    m_plan = makeButton(this, "sitePlan", QRect(555, 384, 170, 38), tr("Site Plan…"),
                        tr("The network's plan: import it, check it, see each "
                           "planned unit's state, replace a failed unit"));
    connect(m_plan, &QPushButton::clicked, this, &CommissioningPage::showPlan);
    m_site = makeButton(this, "siteUnits", QRect(555, 426, 170, 38), tr("Site Units…"),
                        tr("Lists the network's units in the registry, checks for "
                           "duplicates, exports them and makes the report"));
    connect(m_site, &QPushButton::clicked, this, &CommissioningPage::showSite);

    const QList<QWidget *> order{m_open,  m_new,   m_edit, m_save, m_labelEdit, m_compare,
                                 m_apply, m_table, m_plan, m_site, m_records};
    // Chains the controls in the order of the work, not of their making: the records button was
    // made before those of the plan and the units but is reached after them, and the label field
    // comes before Compare and Apply.
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
    // Children made while their parent is already being shown stay hidden until show() is called
    // on them. This must come before showProfile, which hides either the guide or the table: the
    // two share one place, and showing them afterwards would lay one over the other.
    for (QWidget *child : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        child->show();

    showProfile();
    showRegistry();
    // A verification kept from before the page was built brings its marks back; without one the
    // rows are drawn as a plain comparison.
    if (m_checked)
        showRows(m_rows, &*m_checked);
    else if (!m_rows.isEmpty())
        showRows(m_rows);
    if (!m_verdict.isEmpty())
        showVerdict(m_verdict, m_verdictGood);
}

// One settings object serves the whole page, opened when first needed. The code that stores a
// choice calls sync() afterwards, so the choice is written at once and not when the object goes.
QSettings &CommissioningPage::store()
{
    if (!m_store)
        m_store = openAppSettings();
    return *m_store;
}

void CommissioningPage::askAndOpen()
{
    const QString path = askOpenPath ? askOpenPath() : QString();
    if (!path.isEmpty())
        openProfile(path);
}

// Loads first and changes nothing when that fails, so the profile open until then stays in use. A
// form without edits is filled without a question; otherwise the person decides. Saying no keeps
// the edits but still opens the profile, so the result is true in both cases.
bool CommissioningPage::openProfile(const QString &path)
{
    const ProfileResult loaded = profile::load(path);
    if (!loaded.ok()) {
        const QString text =
            tr("Profile %1 not opened: %2").arg(QDir::toNativeSeparators(path), loaded.error.shown());
        diag(text);
        m_host.status->showError(text);
        return false;
    }
    const QString file = QFileInfo(path).fileName();
    const bool fill =
        !m_host.formView().edited() ||
        (askFillForm && askFillForm(tr("The form holds changes you made since it was last read or "
                                       "filled. Put the profile %1 into the form and replace them?")
                                        .arg(file)));
    // This comes before the lines below for two reasons: fillForm and fillSummary read the profile
    // and rows it sets, and it clears the verdict, which would wipe a text shown earlier.
    takeProfile(path, loaded);
    QString text;
    if (fill) {
        fillForm(*m_profile);
        text = tr("Profile %1 opened and put into the form: %2. Nothing was written "
                  "to any unit.")
                   .arg(file, fillSummary());
    } else {
        text = tr("Profile %1 opened; the form keeps your edits, nothing of the "
                  "profile was put into it. Nothing was written to any unit.")
                   .arg(file);
    }
    showVerdict(text, true);
    diag(text);
    m_host.status->showInfo(text);
    return true;
}

// "Channel, SF from the profile; Network ID kept from the unit".
QString CommissioningPage::fillSummary() const
{
    QStringList set;
    QStringList kept;
    bool counted = false;
    // The rows are those of takeProfile, compared with an empty reading, so they speak of the
    // profile alone. A counter's Local ID is listed as kept, since no ID is reserved while the
    // form is filled; the ending in brackets then tells where it will come from.
    for (const ComparisonRow &row : m_rows) {
        if (row.setting == comparison::Setting::LocalId && m_profile &&
            m_profile->localId.kind == LocalIdRule::Kind::Counter)
            counted = true;
        const bool fromUnit = row.profileValue == comparison::keepText ||
                              (counted && row.setting == comparison::Setting::LocalId);
        (fromUnit ? kept : set) << settingtable::entry(row.setting).shownCaption();
    }
    const QString summary = summaryOf(set, kept);
    return counted ? tr("%1 (the Local ID comes from the registry at Apply)").arg(summary)
                   : summary;
}

QString CommissioningPage::summaryOf(const QStringList &set, const QStringList &kept)
{
    // The kept list is tested first, so two empty lists read as every setting coming from the
    // profile.
    if (kept.isEmpty())
        return tr("every setting from the profile");
    if (set.isEmpty())
        return tr("the profile keeps every setting of the unit");
    return tr("%1 from the profile; %2 kept from the unit")
        .arg(text::listOf(set).shown(), text::listOf(kept).shown());
}

void CommissioningPage::newProfile()
{
    edit(Profile{}, QString());
}

void CommissioningPage::editProfile()
{
    if (!m_profile) {
        m_host.status->showError(noProfileMessage());
        return;
    }
    // The editor starts from the file as it is now, not as it was opened.
    QString note;
    QString refusal;
    if (!onDisk(note, refusal)) {
        // The copy opened earlier is all there is: the editor can write it back.
        m_host.status->showError(
            tr("Editing the copy opened earlier, as %1. Save writes it again.").arg(refusal));
    } else if (!note.isEmpty()) {
        m_host.status->showInfo(note);
    }
    // m_profile has to be read here and not earlier: onDisk may have replaced it with the file's
    // newer content.
    edit(*m_profile, m_path);
}

void CommissioningPage::saveFormAsProfile()
{
    const TxMode mode = m_host.formView().mode();
    const writeplan::SettingsForm form = m_host.formView().values();
    // Refused before a file is asked for: a form that was never read makes no profile.
    ProfileResult made = profile::fromForm(mode, form, true);
    if (!made.ok()) {
        m_host.status->showError(tr("No profile made from the form: %1").arg(made.error.shown()));
        return;
    }
    // Every unit getting the form's own local ID is seldom meant: the rule stays keep, with the
    // form's ID at hand should the user choose fixed.
    made.profile->localId.value = hexid::normalized(form.localId).value_or(QString());
    edit(*made.profile, QString());
}

// Opens the editor on the given profile. The page takes nothing over until the editor reports a
// save, so closing it without one leaves the page and the form as they were.
void CommissioningPage::edit(const Profile &p, const QString &path)
{
    ProfileEditor editor(m_host.window ? m_host.window : this);
    editor.setProfile(p, path);
    connect(&editor, &ProfileEditor::saved, this,
            [this](const QString &savedPath, const Profile &saved, const QByteArray &content) {
                // The saved bytes arrive with the signal and become m_content. The file need not
                // be read again, and the next onDisk finds it unchanged unless something else has
                // written it since.
                ProfileResult taken;
                taken.profile = saved;
                taken.content = content;
                takeProfile(savedPath, taken);
                const QString text = tr("Profile %1 saved and open on the page; the form was not "
                                        "changed. Nothing was written to any unit.")
                                         .arg(QFileInfo(savedPath).fileName());
                showVerdict(text, true);
                diag(text);
                m_host.status->showInfo(text);
            });
    if (runEditor)
        runEditor(editor);
}

// The page's profile is the file's: a file changed since it was opened is read again, and
// note says what changed. A file that cannot be read now gives a refusal, nothing else.
bool CommissioningPage::onDisk(QString &note, QString &refusal)
{
    // Needs an open profile, which the callers test first. The two texts are written just when
    // there is something to say, refusal with false and note with true after a change, so callers
    // start with empty ones.
    const QString file = QFileInfo(m_path).fileName();
    const ProfileResult now = profile::load(m_path);
    if (!now.ok()) {
        refusal = tr("the profile %1 cannot be used now: %2").arg(file, now.error.shown());
        return false;
    }
    // The bytes are compared, not the settings. A change of spacing alone still counts: the file
    // is taken again, so that the hash in profileJob is that of the present file, and the note can
    // say that the settings are the same.
    if (now.content == m_content)
        return true;
    // The differences must be worked out before takeProfile overwrites m_profile with the new one.
    const QList<text::Phrase> changes = profile::differencePhrases(*m_profile, *now.profile);
    takeProfile(m_path, now);
    note = tr("The profile %1 changed on disk since it was opened and was read "
              "again: %2.")
               .arg(file, changes.isEmpty()
                              ? tr("its settings are the same")
                              : text::listOf(changes, text::Separator::Semicolon).shown());
    return true;
}

// Sets profile, absolute path and bytes together, as onDisk and profileJob rely on the three
// belonging to one file. Results of earlier units are dropped, because they were measured against
// the former profile. The path is stored for restoreChoices. loaded must hold a profile, and
// callers with something to say show their verdict after this call, since it empties the verdict.
void CommissioningPage::takeProfile(const QString &path, const ProfileResult &loaded)
{
    m_profile = loaded.profile;
    m_path = QFileInfo(path).absoluteFilePath();
    m_content = loaded.content;
    m_lastApply.reset();
    m_checked.reset();
    // With an empty reading the rows hold the profile's side alone; showRows takes the missing
    // unit values as a sign that nothing has been compared.
    m_rows = comparison::compare(UnitReading{}, *m_profile, std::nullopt);
    m_verdict.clear();
    store().setValue(keyProfile, m_path);
    store().sync();
    if (m_table) {
        showProfile();
        showRows(m_rows);
        showVerdict(QString(), true);
    }
}

void CommissioningPage::fillForm(const Profile &p)
{
    m_host.formView().fill(p, std::nullopt);
}

void CommissioningPage::showProfile()
{
    if (!m_table)
        return;
    // The guide gives way to the table once there is a profile to compare.
    m_guide->setVisible(!m_profile);
    m_table->setVisible(m_profile.has_value());
    if (!m_profile) {
        m_profileLabel->clear();
        m_ruleLabel->clear();
        return;
    }
    const QString file = QFileInfo(m_path).fileName();
    // A profile named Site in site.json reads "Site  (site.json)"; without a name the file name
    // stands alone.
    m_profileLabel->setText(
        m_profile->name.isEmpty() ? file : QStringLiteral("%1  (%2)").arg(m_profile->name, file));
    m_profileLabel->setToolTip(plainToolTip(QDir::toNativeSeparators(m_path)));
    const LocalIdRule &rule = m_profile->localId;
    switch (rule.kind) {
    case LocalIdRule::Kind::Keep:
        m_ruleLabel->setText(tr("keep the unit's own"));
        break;
    case LocalIdRule::Kind::Fixed:
        m_ruleLabel->setText(tr("fixed, %1").arg(rule.value));
        break;
    case LocalIdRule::Kind::Counter:
        m_ruleLabel->setText(tr("next free from %1, step %2").arg(rule.value).arg(rule.step));
        break;
    }
}

// Keeps the rows and, after a write, the verification, then draws them if the table exists.
// Leaving out checked drops the marks of an earlier write, so they do not turn up again beside a
// plain comparison.
void CommissioningPage::showRows(const QList<ComparisonRow> &rows,
                                 const verification::Verification *checked)
{
    // build passes m_rows and m_checked themselves, so each may be assigned onto itself here.
    // Clearing either of them before its copy would lose what is to be drawn.
    m_rows = rows;
    if (checked)
        m_checked = *checked;
    else
        m_checked.reset();
    if (!m_table)
        return;
    // One unit value is enough to show that a unit was read. Without any, a row that has no check
    // gets a blank result instead of being called not compared.
    const bool compared = std::any_of(rows.cbegin(), rows.cend(), [](const ComparisonRow &row) {
        return !row.unitValue.isEmpty();
    });
    m_table->setRowCount(rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        const ComparisonRow &row = rows.at(i);
        QString mark;
        QColor colour;
        const verification::SettingCheck *check = nullptr;
        if (checked) {
            for (const verification::SettingCheck &c : checked->checks) {
                if (c.setting == row.setting)
                    check = &c;
            }
        }
        // A setting the unit already held and still holds is the same, not a change taken.
        if (check && check->taken && (!check->changed || !check->wasSent))
            check = nullptr;
        // The order decides which mark wins. Not sent is said even if the verdict is unverified,
        // and unverified comes before taken and not taken, so neither is claimed without proof. A
        // setting changed from 9 to 12 and held at 12 is taken; one sent as 12 and held at 9 reads
        // "not taken: holds 9"; one that was 12 before and after lost its check above and falls
        // through to the comparison.
        if (check && !check->wasSent) {
            mark = tr(markNotSent);
            colour = notTakenColour;
        } else if (check && checked->verdict == verification::Verdict::Unverified) {
            mark = tr(markUnverified);
            colour = notTakenColour;
        } else if (check && check->taken) {
            mark = tr(markTaken);
        } else if (check) {
            mark = tr("✗ not taken: holds %1").arg(check->held);
            colour = notTakenColour;
        } else if (!compared) {
            mark.clear();
        } else if (!row.compared) {
            mark = tr(markNotCompared);
        } else if (row.differs) {
            mark = tr(markDiffers);
            colour = differsColour;
        } else {
            mark = tr(markSame);
        }
        // Same order as the headings set in build, one text for each column, since the loop below
        // uses the column number as index.
        const QStringList texts{settingtable::entry(row.setting).shownCaption(), row.unitValue,
                                row.profileWords.shown(), mark};
        for (int column = 0; column < ColumnCount; ++column) {
            auto *item = new QTableWidgetItem(texts.at(column));
            item->setToolTip(plainToolTip(texts.at(column)));
            if (column == SettingColumn)
                item->setForeground(QColor(0, 190, 255));
            else if (colour.isValid())
                item->setForeground(colour);
            // The table owns the item from here on and deletes the one it replaces.
            m_table->setItem(i, column, item);
        }
    }
}

// Stores text and tone before the test for the label, so that a verdict reached before the first
// show appears when build runs. replaceUnit also reads the stored text back for the plan dialog.
void CommissioningPage::showVerdict(const QString &text, bool good)
{
    m_verdict = text;
    m_verdictGood = good;
    if (!m_verdictLabel)
        return;
    m_verdictLabel->setText(text);
    m_verdictLabel->setToolTip(plainToolTip(text));
    m_verdictLabel->setStyleSheet(QLatin1String(good ? styles::style_green : styles::style_fault));
}

// The test is static, so it is not limited to the scope this page holds. False means that nothing
// was begun and the caller must leave it at that. After true, each way out has to reach
// endOperation, be it an early return or the worker's callback, or later commands are turned away.
bool CommissioningPage::beginOperation()
{
    if (OperationScope::isRunning())
        return false;
    m_operation = std::make_unique<OperationScope>(m_host.window);
    return true;
}

// Calling this with no operation open does nothing. Paths that end the operation before a question
// and reach finishApply afterwards rely on it.
void CommissioningPage::endOperation()
{
    m_operation.reset();
}

void CommissioningPage::compare()
{
    if (!beginOperation())
        return;
    // The operation goes on while the worker runs; it ends here when nothing was handed to it.
    if (!startCompare())
        endOperation();
}

// Returns true when the worker has the job and its callback will end the operation, false when
// compare has to end it. A note from onDisk about a changed file is put before what is said next,
// so that the person learns of the new content even if the port is then found missing.
bool CommissioningPage::startCompare()
{
    StatusLine *status = m_host.status;
    if (!m_profile) {
        status->showError(noProfileMessage());
        return false;
    }
    status->clearMessage();
    QString note;
    QString refusal;
    if (!onDisk(note, refusal)) {
        const QString text = tr("Not compared: %1. Open it again once it is right.").arg(refusal);
        showVerdict(text, false);
        diag(text);
        status->showError(text);
        return false;
    }
    const auto noted = [&note](const QString &text) {
        return note.isEmpty() ? text : note + QLatin1Char(' ') + text;
    };
    const PortSettings port = m_host.port(timing::readTimeout);
    if (port.portName.isEmpty()) {
        showVerdict(noted(wording::noPortShown()), false);
        status->showError(noted(wording::noPortShown()));
        return false;
    }
    const std::optional<QString> id;
    // Fetched here and not inside the job, because the first call reads the settings and draws the
    // registry line. The job holds a bare pointer, which must stay valid while it runs; job and
    // unit are copies, so typing in the label field meanwhile does not change them.
    StationSession *session = &stationSession();
    const StationSession::ProfileJob job = profileJob();
    const StationSession::Unit unit = unitOn(port.portName);
    m_host.worker->run(
        [port, job, unit, session] { return session->comparePlanned(port, job, unit); },
        [this, port, note, id](const StationSession::CompareOutcome &compared) {
            // showCompared has early returns and leaves the operation open, so it is ended here
            // for each of them. finishApply, by contrast, ends it itself.
            showCompared(port, note, id, compared);
            endOperation();
        });
    return true;
}

// Shows one of three outcomes: the plan refuses the unit, the read broke off, or the read is
// complete and its differences are listed. The refusal is tested first, because it comes without a
// reading that could be shown.
void CommissioningPage::showCompared(const PortSettings &port, const QString &note,
                                     const std::optional<QString> &id,
                                     const StationSession::CompareOutcome &compared)
{
    StatusLine *status = m_host.status;
    const auto noted = [&note](const QString &text) {
        return note.isEmpty() ? text : note + QLatin1Char(' ') + text;
    };
    const unitcompare::CompareResult &result = compared.compare;
    m_lastApply.reset();
    if (compared.plan && compared.plan->refused()) {
        refusePlanned(note, *compared.plan);
        return;
    }
    m_host.portTrouble(result.read.trouble);
    // A planned unit is compared with its row of the plan.
    const Profile &shownProfile =
        compared.plan && compared.plan->profile ? *compared.plan->profile : *m_profile;
    // A read the registry cannot take is said, and the read stands.
    const QString registryNote = compared.registryError.isEmpty()
                                     ? QString()
                                     : tr("Not in the registry: %1.").arg(compared.registryError.shown());
    const std::optional<registry::Unit> &known = compared.known;
    if (!result.read.complete) {
        // Clears the unit column, so the values of a unit read earlier do not stand beside this
        // failure.
        showRows(comparison::compare(UnitReading{}, shownProfile, id));
        const QString text =
            noted(tr("Not compared on %1: %2. Nothing was written.")
                      .arg(port.portName, wording::say(result.read.failure, result.read.advice)));
        showVerdict(text, false);
        diag(text);
        status->showError(text);
        return;
    }
    showRows(result.rows);
    QStringList differing;
    for (const ComparisonRow &row : result.rows) {
        if (row.differs)
            differing << settingtable::entry(row.setting).shownCaption();
    }
    // The numbers go in first, each taking the lowest place left. Port name and list are passed
    // together, so a percent sign in the name is not read as a place for the list. With Channel
    // and SF differing among seven rows on COM3, the text begins "2 of 7 settings differ on COM3:
    // Channel, SF."
    const QString text = noted(
        differing.isEmpty() ? tr("Nothing differs on %1: the unit holds the profile's settings. "
                                 "Nothing was written.")
                                  .arg(port.portName)
                            : tr("%1 of %2 settings differ on %3: %4. Nothing was written.")
                                  .arg(differing.size())
                                  .arg(result.rows.size())
                                  .arg(port.portName, text::listOf(differing).shown()));
    QStringList said{text};
    if (known)
        said << tr("Already commissioned as %1.").arg(sitewrite::describe(*known).shown());
    if (!registryNote.isEmpty())
        said << registryNote;
    const QString verdict = said.join(QLatin1Char(' '));
    // A registry that could not take the read turns the verdict into a fault, though the rows and
    // the differences found still hold.
    showVerdict(verdict, registryNote.isEmpty());
    diag(verdict);
    if (registryNote.isEmpty())
        status->showInfo(verdict);
    else
        status->showError(verdict);
}

void CommissioningPage::apply()
{
    if (!beginOperation())
        return;
    if (!startApply())
        endOperation();
}

// Tests profile, file and port, and each refusal returns before the worker is touched, so nothing
// reaches the unit. True means that the worker has the job; finishApply then ends the operation,
// possibly after a question and a second run.
bool CommissioningPage::startApply()
{
    StatusLine *status = m_host.status;
    if (!m_profile) {
        status->showError(noProfileMessage());
        return false;
    }
    status->clearMessage();
    const PortSettings port = m_host.port(timing::readTimeout);
    QString note;
    QString refusal;
    const bool usable = onDisk(note, refusal);
    // Shared by the refusals below: verdict, log and status line get the same words, with the note
    // about a changed file in front. The note is captured by reference, so it is the text as
    // onDisk left it.
    const auto refuse = [&](const QString &text) {
        const QString said = note.isEmpty() ? text : note + QLatin1Char(' ') + text;
        showVerdict(said, false);
        diag(said);
        status->showError(said);
    };
    // Never a copy that differs from the file: what is applied is what the file holds now.
    if (!usable) {
        refuse(tr("Nothing was written: %1. Open it again once it is right.").arg(refusal));
        return false;
    }
    if (port.portName.isEmpty()) {
        refuse(wording::noPortShown());
        return false;
    }
    StationSession *session = &stationSession();
    const StationSession::ProfileJob job = profileJob();
    const StationSession::Unit unit = unitOn(port.portName);
    // The first run either settles the matter or comes back with a question about a unit the
    // registry already knows. A clear answer starts a second run of the same job with ifDone set;
    // without one the first outcome is reported as it is. The callback captures by value, because
    // the local variables of startApply are gone when it runs.
    m_host.worker->run(
        [session, port, job, unit] { return session->applyPlanned(port, job, unit); },
        [this, session, port, job, unit, note](const StationSession::WriteOutcome &applied) {
            if (!applied.asks() || !askIfDone) {
                finishApply(port, note, applied);
                return;
            }
            // Whether this is the unit the registry knows, only the technician can tell; the
            // window takes input again while the question is open, between two worker calls.
            endOperation();
            const int answer = askIfDone(wording::doneQuestion(*applied.written.question));
            // The numbers are the places of the buttons in askIfDone: 0 keeps the ID, 1 takes a
            // new one, anything else is a cancel. replaceUnit reads them the same way, so a change
            // in the buttons' order has to be followed in both.
            if (answer != 0 && answer != 1) {
                finishApply(port, note, applied);
                return;
            }
            beginOperation();
            // A copy, since the captured job cannot be changed here. Port and unit stay those of
            // the first run, whatever was typed while the question was open.
            StationSession::ProfileJob again = job;
            again.ifDone = answer == 0 ? sitewrite::IfDone::Keep : sitewrite::IfDone::Renumber;
            m_host.worker->run(
                [session, port, again, unit] { return session->applyPlanned(port, again, unit); },
                [this, port, note](const StationSession::WriteOutcome &written) {
                    finishApply(port, note, written);
                });
        });
    return true;
}

// Reports a finished write and ends the operation on each of its three ways out. Two refusals, one
// about the record and one by the plan, return early. The rest gathers sentences in reading order,
// then updates form, table and verdict; the form comes before the sentences are joined, because
// showRead adds words of its own.
void CommissioningPage::finishApply(const PortSettings &port, const QString &note,
                                    const StationSession::WriteOutcome &applied)
{
    StatusLine *status = m_host.status;
    if (applied.recordRefusal) {
        const QString text = tr("%1 Nothing was written.").arg(applied.recordRefusal->shown());
        const QString said = note.isEmpty() ? text : note + QLatin1Char(' ') + text;
        showVerdict(said, false);
        diag(said);
        status->showError(said);
        endOperation();
        return;
    }
    if (applied.planRefused()) {
        refusePlanned(note, *applied.plan);
        endOperation();
        return;
    }
    const sitewrite::Result &written = applied.written;
    const unitwrite::Outcome &result = written.outcome;
    m_host.portTrouble(result.trouble);
    // A planned unit is written, and shown, with its row of the plan.
    const Profile &shownProfile =
        applied.plan && applied.plan->profile ? *applied.plan->profile : *m_profile;
    // Kept for showSite, which takes the network from it when the open profile names none.
    m_lastApply = result;
    const StationSession::Recorded &appended = applied.record;

    QStringList text{
        tr("%1: %2").arg(
            port.portName,
            result.verification.summary(text::Phrase::fact(wording::failure(result))).shown())};
    // Sentences follow: the verdict ends as one.
    if (!text.first().endsWith(QLatin1Char('.')))
        text.first() += QLatin1Char('.');
    if (!note.isEmpty())
        text.prepend(note);
    // Starts from the verification of the unit and can only fall from here: a registry note or a
    // record that was not appended turns the verdict into a fault, even if the unit holds what was
    // sent.
    bool good = result.verified();
    if (applied.plan && applied.plan->replacement)
        text << tr("%1 replaces %2 in the plan: %2 is retired.")
                    .arg(applied.plan->replacement->newLabel, applied.plan->replacement->oldLabel);
    if (applied.plan && applied.plan->row)
        text << tr("Row %1 of the plan: %2.")
                    .arg(applied.plan->row->row)
                    .arg(applied.plan->row->label);
    // At most one of these sentences is added. A reserved ID is named just when it is held, and is
    // called sent, not read back, if there is no second reading. The last case needs something to
    // have been written, so an untouched unit is not said to have kept its ID.
    if (written.alreadyCommissioned())
        text << tr("Already commissioned as %1.").arg(sitewrite::describe(*written.done).shown());
    else if (written.reserved && written.reservedHeld)
        text << (result.readBack ? tr("Local ID %1 from the registry.").arg(*written.reserved)
                                 : tr("Local ID %1 from the registry (sent, not read back).")
                                       .arg(*written.reserved));
    else if (written.done && result.wroteAnything())
        text << tr("It kept its local ID: already commissioned as %1.")
                    .arg(sitewrite::describe(*written.done).shown());
    if (written.conflictWith)
        text << tr("Give this unit another local ID; Site Units… lists the two.");
    if (written.identityUnchecked)
        text << tr("Identity not checked: a unit in Radio mode reports no local ID, "
                   "and holds none in the registry.");
    if (const QStringList notes = wording::registryNotes(written); !notes.isEmpty()) {
        text += notes;
        good = false;
    }
    if (!appended.appended) {
        text << appended.error.shown();
        good = false;
    }
    // The next unit gets its own label.
    if (m_labelEdit && (result.wroteAnything() || written.alreadyCommissioned()))
        m_labelEdit->clear();
    // Present just when the registry reserved an ID in this write. The comparison below gets it
    // because a counter's rule holds a start and a step, not the ID this unit was given.
    const std::optional<QString> id =
        written.reserved ? written.reserved : std::optional<QString>();
    if (result.verified()) {
        // The form shows what the unit holds now, and the page stays in view.
        ReadResult shown;
        // The reading made after the write is preferred; the first one serves when a verified
        // result has no second.
        shown.reading = result.readBack.value_or(result.first.reading);
        shown.complete = true;
        text += m_host.showRead(port, shown);
    }
    if (result.first.complete) {
        // Against what the settings' write found: a unit changed from Radio mode held its
        // RUDI settings all along, though the first read could not show them.
        showRows(comparison::compare(result.beforeSettings, shownProfile, id),
                 &result.verification);
    } else {
        // Without a complete first reading the unit column stays blank and the verification's
        // marks are left out.
        showRows(comparison::compare(UnitReading{}, shownProfile, id));
    }
    showProfile();
    const QString verdict = text.join(QLatin1Char(' '));
    showVerdict(verdict, good);
    diag(verdict);
    if (good)
        status->showInfo(verdict);
    else
        status->showError(verdict);
    endOperation();
}

// Says why the plan turned the unit down. The rows come from the plan's profile if the refusal
// carries one, else from the page's. The operation is left open: finishApply and the callback in
// startCompare end it after this returns.
void CommissioningPage::refusePlanned(const QString &note,
                                      const StationSession::PlanOutcome &planned)
{
    // Nothing was read: the table shows the profile, not the unit applied before.
    if (m_profile)
        showRows(
            comparison::compare(UnitReading{}, planned.profile.value_or(*m_profile), std::nullopt));
    const QString text = planwording::planRefusalText(planned);
    const QString said = note.isEmpty() ? text : note + QLatin1Char(' ') + text;
    showVerdict(said, false);
    diag(said);
    m_host.status->showError(said);
}

// Empty before the first show as well as for a blank field, so callers see a unit without a label
// in both cases.
QString CommissioningPage::unitLabel() const
{
    return m_labelEdit ? m_labelEdit->text().trimmed() : QString();
}

// Needs an open profile and follows onDisk in its callers. The hash is taken over the bytes the
// settings were read from, so settings, file name and hash describe one and the same content.
StationSession::ProfileJob CommissioningPage::profileJob() const
{
    StationSession::ProfileJob job;
    job.profile = *m_profile;
    job.profileFile = QFileInfo(m_path).fileName();
    job.profileSha256 = profile::sha256Hex(m_content);
    return job;
}

StationSession::Unit CommissioningPage::unitOn(const QString &portName) const
{
    return {m_host.ports->serialNumberOf(portName), unitLabel()};
}

StationSession &CommissioningPage::stationSession()
{
    if (!m_station) {
        // A key that was never written is passed as null, while a stored text is passed on as it
        // stands.
        const QVariant stored = store().value(keyRegistry);
        const ChosenLocation chosen = registrylocation::choose(
            std::nullopt, std::nullopt,
            stored.isValid() ? std::optional<QString>(stored.toString()) : std::nullopt);
        // A choice that is no location now is not passed over for the default file: every
        // call fails and says which registry and why.
        takeRegistry(chosen.ok() ? chosen.location()
                                 : registrylocation::refused(chosen.text, chosen.parsed.error));
    }
    return *m_station;
}

Registry &CommissioningPage::registry()
{
    return stationSession().registry();
}

// Jobs on the worker have used the session, so the worker gets it to let go of; without a worker
// it is destroyed here. The reset leaves m_station null either way, and the next stationSession
// makes a new one.
void CommissioningPage::releaseRegistry()
{
    if (m_host.worker)
        m_host.worker->release(std::move(m_station));
    m_station.reset();
}

// Replaces the whole session instead of changing its registry. Station and operator are read from
// the settings again, which is why showSite stores them as well as passing them to the session in
// use. The stop flag has to be set on each new registry too.
void CommissioningPage::takeRegistry(const RegistryLocation &location)
{
    releaseRegistry();
    StationSession::Setup setup;
    setup.registry = location;
    setup.station = store().value(keyStation).toString();
    setup.operatorName = store().value(keyOperator).toString();
    m_station = std::make_unique<StationSession>(setup);
    m_station->registry().setStop(OperationScope::stopFlag());
    // Must follow the making of m_station: showRegistry asks for the registry through
    // stationSession, which would otherwise find none and come back here.
    showRegistry();
}

QString CommissioningPage::registryText(bool *anotherNamed)
{
    if (anotherNamed)
        *anotherNamed = false;
    const QString where = registry().location().describe();
    const QString station = registry().station();
    // True for this computer's default file: parsing no text gives the default location, and its
    // path is compared with the one in use. A refused location does not count, whatever path it
    // carries.
    const bool own =
        registry().location().engine == RegistryLocation::Engine::Sqlite &&
        registry().location().refusal.isEmpty() &&
        registry().location().sqlitePath == registrylocation::parse({}).location->sqlitePath;
    QString text;
    if (own)
        text = station.isEmpty() ? tr("%1 (this computer's)").arg(where)
                                 : tr("%1 (this computer's), station %2").arg(where, station);
    else
        text = station.isEmpty() ? where : tr("%1, station %2").arg(where, station);
    // The command-line tool takes the environment's registry first: say so when it names
    // another than this window's.
    if (qEnvironmentVariableIsSet(registrylocation::environmentVariable)) {
        // A variable that is set but blank counts as naming nothing. A text that is no location
        // counts as another registry, and is shown in quotation marks because there is no location
        // to describe.
        const QString named = qEnvironmentVariable(registrylocation::environmentVariable);
        const LocationResult other = registrylocation::parse(named);
        if (!named.trimmed().isEmpty() &&
            (!other.ok() ||
             !registrylocation::sameRegistry(*other.location, registry().location()))) {
            text = tr("%1. Note: %2 names another registry, %3, which the command-line "
                      "tool uses on this computer.")
                       .arg(text, QLatin1String(registrylocation::environmentVariable),
                            other.ok() ? other.location->describe()
                                       : QStringLiteral("\"%1\"").arg(named));
            if (anotherNamed)
                *anotherNamed = true;
        }
    }
    return text;
}

// Does nothing until the label exists, so takeRegistry can run before the page is built; build
// calls it again. A refused location and an environment variable naming another registry are both
// drawn as a fault.
void CommissioningPage::showRegistry()
{
    if (!m_registryLabel)
        return;
    bool anotherNamed = false;
    const QString text = registryText(&anotherNamed);
    const bool warn = !registry().location().refusal.isEmpty() || anotherNamed;
    // One line: a long path is cut in its middle, whole in the tool tip.
    const QFontMetrics metrics(m_registryLabel->font());
    m_registryLabel->setText(metrics.elidedText(text, Qt::ElideMiddle, m_registryLabel->width()));
    m_registryLabel->setToolTip(text);
    m_registryLabel->setStyleSheet(QLatin1String(warn ? styles::style_fault : styles::style_green));
}

// Opens the location with a registry object of its own, made and let go on this thread.
static CommissioningPage::Tried tryLocation(const RegistryLocation &location,
                                            const std::optional<RegistryLocation> &makeAt = {})
{
    // With makeAt the registry is made first, by an object that is gone before the location is
    // opened as typed. A failure there is kept in madeError and ends the attempt. The second open
    // tells a missing registry from other faults, because takeTried treats the two differently.
    CommissioningPage::Tried tried;
    if (makeAt) {
        Registry made(*makeAt);
        if (const auto opened = made.open(); !opened.ok()) {
            tried.madeError = opened.error().shown();
            return tried;
        }
    }
    Registry next(location);
    const auto opened = next.open();
    tried.ok = opened.ok();
    if (!tried.ok) {
        tried.missing = opened.fault() == registry::Fault::Missing;
        tried.error = opened.error().shown();
    }
    return tried;
}

// Tries the registry on the calling thread and returns when it is settled, where chooseRegistry
// goes through the worker. The answer is text for the person, empty when the registry is in use
// and could be opened.
QString CommissioningPage::useRegistry(const QString &text)
{
    const LocationResult chosen = registrylocation::parse(text);
    if (!chosen.ok())
        return chosen.error.shown();
    return takeTried(text, *chosen.location, tryLocation(*chosen.location));
}

// Turns the trial into a decision. A failed making or a missing registry leaves the page on its
// present one. Any other location is taken and stored even if it cannot be opened now, a database
// server that is down for instance, and the answer then says so.
QString CommissioningPage::takeTried(const QString &text, const RegistryLocation &location,
                                     const Tried &tried)
{
    if (!tried.madeError.isEmpty())
        return tried.madeError;
    // A file that is not there is a typo until a person asks for a new registry.
    if (tried.missing)
        return tr("%1. Correct the location, or click New Registry… to make one there.")
            .arg(tried.error);
    // Taken either way: the page uses what was chosen, and says why it cannot while it cannot.
    takeRegistry(location);
    // The text is stored as given, not as the parsed location; stationSession has it parsed again
    // when it next reads the setting.
    store().setValue(keyRegistry, text);
    store().sync();
    if (!tried.ok)
        return tr("Chosen, but it cannot be used now; nothing is written until it "
                  "can: %1")
            .arg(tried.error);
    return QString();
}

// Calls done once, with words for the person or an empty text: at once for a refusal, else from
// the worker's callback. Until then the page keeps its present registry. With make, a SQLite file
// that exists is refused, so asking for a new registry does not quietly pick up an old one.
void CommissioningPage::chooseRegistry(const QString &text, bool make,
                                       const std::function<void(const QString &)> &done)
{
    const LocationResult chosen =
        make ? registrylocation::parseNew(text) : registrylocation::parse(text);
    if (!chosen.ok()) {
        done(chosen.error.shown());
        return;
    }
    if (make && chosen.location->engine == RegistryLocation::Engine::Sqlite &&
        QFileInfo::exists(chosen.location->sqlitePath)) {
        done(tr("%1 exists already: choose it with Use, or give a new file's name.")
                 .arg(chosen.location->describe()));
        return;
    }
    // A new registry is used by the text it was given, as a location typed in is.
    const LocationResult used = make ? registrylocation::parse(text) : chosen;
    if (!used.ok()) {
        done(used.error.shown());
        return;
    }
    const std::optional<RegistryLocation> makeAt =
        make ? chosen.location : std::optional<RegistryLocation>();
    const RegistryLocation location = *used.location;
    // Opening may wait on a disk or a server, so it runs on the worker with copies of both
    // locations. takeTried belongs in the callback, because it changes widgets and settings.
    m_host.worker->run([location, makeAt] { return tryLocation(location, makeAt); },
                       [this, text, location, done](const Tried &tried) {
                           done(takeTried(text, location, tried));
                       });
}

// The counterpart of useRegistry for a new registry: it refuses an existing SQLite file, makes the
// registry on the calling thread and then chooses it by the text given.
QString CommissioningPage::newRegistry(const QString &path)
{
    const LocationResult chosen = registrylocation::parseNew(path);
    if (!chosen.ok())
        return chosen.error.shown();
    if (chosen.location->engine == RegistryLocation::Engine::Sqlite &&
        QFileInfo::exists(chosen.location->sqlitePath))
        return tr("%1 exists already: choose it with Use, or give a new file's name.")
            .arg(chosen.location->describe());
    Registry made(*chosen.location);
    if (const auto opened = made.open(); !opened.ok())
        return opened.error().shown();
    return useRegistry(path);
}

void CommissioningPage::showSite()
{
    SiteDialog::Host host;
    // Looked up at each call and not passed once as a reference: choosing another registry in the
    // dialog replaces the session, and a reference from before would point into the one let go.
    host.registry = [this]() -> Registry & { return registry(); };
    host.worker = m_host.worker;
    host.useLocation = [this](const QString &text,
                              const std::function<void(const QString &)> &done) {
        chooseRegistry(text, false, done);
    };
    host.locationText = [this] { return store().value(keyRegistry).toString(); };
    host.newRegistry = [this](const QString &path,
                              const std::function<void(const QString &)> &done) {
        chooseRegistry(path, true, done);
    };
    host.askNewPath = [this] {
        return plaindialogs::saveFileName(this, tr("New registry"),
                                          QDir::home().filePath(QStringLiteral("registry.sqlite")),
                                          tr("Registries (*.sqlite);;All files (*)"), {});
    };
    // Three places have to agree: the session in use, the stored setting from which takeRegistry
    // sets up the next one, and the registry line, which names the station.
    host.setStation = [this](const QString &name) {
        stationSession().setStation(name);
        store().setValue(keyStation, name);
        store().sync();
        showRegistry();
    };
    host.setOperatorName = [this](const QString &name) {
        stationSession().setOperatorName(name);
        store().setValue(keyOperator, name);
        store().sync();
    };
    host.askExportPath = [this](const QString &suggested) {
        return plaindialogs::saveFileName(this, tr("Export the registry"),
                                          QDir::home().filePath(suggested), tr("CSV files (*.csv)"),
                                          {});
    };
    host.confirm = [this](const QString &question) {
        return plaindialogs::ask(this, tr("Release a local ID?"), question);
    };
    host.report = [this](const QString &networkId) {
        ReportDialog dialog(registry().location(), networkId, this);
        dialog.setWorker(m_host.worker);
        dialog.exec();
    };
    // The network of the open profile, else of the unit applied last.
    QString network;
    if (m_profile && m_profile->networkId)
        network = m_profile->networkId->toUpper();
    else if (m_lastApply && m_lastApply->before.networkId)
        network = m_lastApply->before.networkId->toUpper();
    // Brings the ID to four capital hex digits: a value of 26 becomes "001A". A text that is no
    // hex ID is passed on unchanged, and so is the empty one when neither source names a network.
    if (const auto id = hexid::value(network))
        network = QStringLiteral("%1").arg(*id, 4, 16, QLatin1Char('0')).toUpper();
    SiteDialog dialog(host, network, this);
    if (runSite)
        runSite(dialog);
}

void CommissioningPage::openRecordsFolder()
{
    const QString folder = record::defaultFolder();
    // mkpath also succeeds when the folder is there already, so the button works before the first
    // record is written as well as after.
    if (!QDir().mkpath(folder)) {
        m_host.status->showError(
            tr("Cannot make the records folder %1.").arg(QDir::toNativeSeparators(folder)));
        return;
    }
    if (!openUrl || !openUrl(QUrl::fromLocalFile(folder)))
        m_host.status->showError(
            tr("Cannot open the records folder %1.").arg(QDir::toNativeSeparators(folder)));
}

void CommissioningPage::rememberPort()
{
    const QString name = m_host.portBox->currentText();
    if (name.isEmpty())
        return;
    // The serial number is stored even when the port has none. Otherwise that of an earlier
    // adapter would remain, and restoreChoices, which tries it first, could choose that adapter's
    // port instead.
    store().setValue(keyPortName, name);
    store().setValue(keyPortSerial, m_host.ports->serialNumberOf(name));
    store().sync();
}

void CommissioningPage::rememberBaud()
{
    store().setValue(keyBaudRate, m_host.baudBox->currentText());
    store().sync();
}

// Puts the stored baud rate, port and profile back. Setting an index from code does not emit
// activated, so rememberPort and rememberBaud do not run. A stored port that is not plugged in now
// leaves the box as it is and stays stored for another time.
void CommissioningPage::restoreChoices()
{
    QSettings &settings = store();
    const QString baud = settings.value(keyBaudRate).toString();
    if (const int index = m_host.baudBox->findText(baud); index >= 0)
        m_host.baudBox->setCurrentIndex(index);

    // An adapter gets another name when it is plugged into another socket; its serial number
    // stays.
    QString port =
        portWithSerialNumber(m_host.ports->shown(), settings.value(keyPortSerial).toString());
    if (port.isEmpty())
        port = settings.value(keyPortName).toString();
    if (const int index = port.isEmpty() ? -1
                                         : m_host.portBox->findText(
                                               port, Qt::MatchExactly | Qt::MatchCaseSensitive);
        index >= 0)
        m_host.portBox->setCurrentIndex(index);

    const QString path = settings.value(keyProfile).toString();
    // A profile opened before this call wins over the stored one.
    if (path.isEmpty() || m_profile)
        return;
    // A failed load leaves the stored path alone, so a file on a drive that is away today is tried
    // again another day. On success the page takes the profile but, unlike openProfile, puts
    // nothing into the form.
    const ProfileResult loaded = profile::load(path);
    if (!loaded.ok()) {
        m_host.status->showError(tr("The last profile, %1, was not opened: %2")
                                     .arg(QDir::toNativeSeparators(path), loaded.error.shown()));
        return;
    }
    takeProfile(path, loaded);
}

// An empty result means that there is no network whose plan could be worked on, and callers test
// for it. An ID that cannot be brought to four digits is returned as the profile has it.
QString CommissioningPage::planNetwork() const
{
    if (!m_profile || !m_profile->networkId)
        return {};
    return plan::fourDigits(*m_profile->networkId).value_or(*m_profile->networkId);
}

// Says one text in the log, in the status line and, while it is open, in the plan dialog.
// m_planDialog is null outside showPlan, so a result that arrives after the dialog has closed
// still reaches the status line.
void CommissioningPage::sayPlan(const QString &text, bool good)
{
    m_planMessage = text;
    diag(text);
    if (m_planDialog)
        m_planDialog->showMessage(text, good);
    if (good)
        m_host.status->showInfo(text);
    else
        m_host.status->showError(text);
}

// Brings the open dialog up to date. With no dialog, no network or another operation running it
// returns without a word. beginOperation stands last in the test, so a call that fails on the
// others does not leave an operation open.
void CommissioningPage::refreshPlan()
{
    const QString network = planNetwork();
    if (!m_planDialog || network.isEmpty() || !beginOperation())
        return;
    StationSession *session = &stationSession();
    // The dialog lives on the stack of showPlan and may be closed before the worker is done. The
    // guarded pointer is null by then, and the callback passes the dialog over.
    QPointer<PlanDialog> dialog = m_planDialog;
    m_host.worker->run([session, network] { return session->planStatus(network); },
                       [this, dialog](const StationSession::PlanStatus &status) {
                           if (dialog)
                               dialog->showStatus(status);
                           if (status.failure)
                               sayPlan(status.failure->message.shown(), false);
                           endOperation();
                       });
}

void CommissioningPage::showPlan()
{
    const QString network = planNetwork();
    if (network.isEmpty()) {
        sayPlan(tr("Open the network's profile first: a plan belongs to the "
                   "profile's network ID, and takes its shared settings."),
                false);
        return;
    }
    PlanDialog::Host host;
    host.importPlan = [this] { importPlan(); };
    host.check = [this] { checkPlan(); };
    host.replace = [this] { replaceUnit(); };
    PlanDialog dialog(host, network, this);
    // Set before refreshPlan, which does nothing without it, and cleared once runPlan returns,
    // because the dialog is destroyed at the end of this method.
    m_planDialog = &dialog;
    refreshPlan();
    if (runPlan)
        runPlan(dialog);
    m_planDialog = nullptr;
}

void CommissioningPage::importPlan()
{
    const QString path = askPlanPath ? askPlanPath() : QString();
    if (!path.isEmpty())
        importPlanFrom(path);
}

// The first of up to two passes. The worker reads and parses the file and offers the rows to the
// session with false as the last argument; takePlanImport then sees whether the plan was stored or
// the person has to agree first. The network ID and shared settings come from a copy of the
// profile.
void CommissioningPage::importPlanFrom(const QString &path)
{
    if (planNetwork().isEmpty()) {
        sayPlan(tr("Nothing was imported: open the network's profile first; the plan "
                   "takes its network ID and shared settings."),
                false);
        return;
    }
    if (!beginOperation())
        return;
    // Carries the result of the stage reached back to the page: a file error, the parser's
    // refusals or the session's answer. The callback tests them in that order.
    struct Read
    {
        QString error;
        plan::ParseResult parsed;
        StationSession::PlanImport imported;
    };
    StationSession *session = &stationSession();
    const Profile profile = *m_profile;
    m_host.worker->run(
        [session, profile, path] {
            Read read;
            QFile file(path);
            // The size is tested before the file is opened, so a huge file picked by mistake is
            // not read into memory.
            if (QFileInfo(path).size() > plan::maxFileSize)
                read.error = tr("too large for a plan");
            else if (!file.open(QIODevice::ReadOnly))
                read.error = file.errorString();
            if (!read.error.isEmpty())
                return read;
            read.parsed = plan::parse(file.readAll());
            if (read.parsed.ok())
                read.imported = session->importPlan(profile, read.parsed.rows, false);
            return read;
        },
        [this, path](const Read &read) {
            // Ended before takePlanImport, which may ask a question and then begins an operation
            // of its own; with this one still open, that would be turned away.
            endOperation();
            const QString name = QFileInfo(path).fileName();
            if (!read.error.isEmpty()) {
                sayPlan(tr("Nothing was imported: %1: %2.").arg(name, read.error), false);
                return;
            }
            if (!read.parsed.ok()) {
                QStringList lines;
                // Counts rows, not refusals: two refusals on row 3 and one on row 5 give three
                // lines under a heading that speaks of 2 rows.
                QSet<int> rows;
                for (const plan::Refusal &refusal : read.parsed.refusals) {
                    lines << tr("%1: %2").arg(name, planwording::refusalText(refusal));
                    rows.insert(refusal.row);
                }
                lines.prepend(tr("Nothing was imported: %n row(s) refused.", nullptr, rows.size()));
                sayPlan(lines.join(QLatin1Char('\n')), false);
                return;
            }
            takePlanImport(path, read.imported);
        });
}

// Handles the answer of either pass. A failure without storing is said, and that is all. Not
// stored without a failure means that the changes need consent: they are listed, and a yes starts
// the second pass, whose answer comes back here. Once stored, the findings are reported, and a
// plan with findings is shown as a fault although it was taken.
void CommissioningPage::takePlanImport(const QString &path,
                                       const StationSession::PlanImport &imported)
{
    const QString name = QFileInfo(path).fileName();
    if (imported.failure && !imported.stored) {
        sayPlan(tr("Nothing was imported: %1").arg(imported.failure->message.shown()), false);
        return;
    }
    if (!imported.stored) {
        QStringList changes = planwording::changeLines(imported.changes);
        for (const text::Phrase &line : imported.profileChanges)
            changes << tr("~ profile: %1").arg(line.shown());
        const QString question =
            tr("%1 changes the plan of network %2:\n%3\n\nTake the %n change(s)?", nullptr,
               changes.size())
                .arg(name, imported.network, changes.join(QLatin1Char('\n')));
        if (!askTakePlan || !askTakePlan(question)) {
            // Declining is the person's own choice and leaves the plan as it was, so it is said as
            // information and not as a fault.
            sayPlan(tr("Nothing was imported: the plan of network %1 stays as it "
                       "was.")
                        .arg(imported.network),
                    true);
            return;
        }
        if (!beginOperation())
            return;
        StationSession *session = &stationSession();
        const Profile profile = *m_profile;
        m_host.worker->run(
            [session, profile, path] {
                // The file is read again, since the rows of the first pass were not kept. If it
                // can no longer be opened or parsed, an empty answer goes back, neither stored nor
                // failed.
                QFile file(path);
                if (!file.open(QIODevice::ReadOnly))
                    return StationSession::PlanImport{};
                const plan::ParseResult parsed = plan::parse(file.readAll());
                return parsed.ok() ? session->importPlan(profile, parsed.rows, true)
                                   : StationSession::PlanImport{};
            },
            [this, path](const StationSession::PlanImport &again) {
                endOperation();
                // Such an answer is caught here and not passed on: takePlanImport would take it
                // for changes awaiting consent and ask the question again.
                if (!again.stored && !again.failure) {
                    sayPlan(tr("Nothing was imported: %1 changed on disk; import it "
                               "again.")
                                .arg(QFileInfo(path).fileName()),
                            false);
                    return;
                }
                takePlanImport(path, again);
            });
        return;
    }
    QStringList text{tr("Imported the plan of network %1 from %2.").arg(imported.network, name)};
    if (imported.findings.isEmpty()) {
        text << tr("The plan is clean.");
    } else {
        text << tr("%n finding(s); the network's writes are refused until the plan "
                   "is corrected:",
                   nullptr, imported.findings.size());
        for (const plan::Finding &finding : imported.findings)
            text << planwording::findingText(finding);
    }
    if (imported.failure)
        text << imported.failure->message.shown();
    sayPlan(text.join(QLatin1Char('\n')), imported.findings.isEmpty() && !imported.failure);
    // Possible here because the callbacks that lead to this method have ended their operation.
    // refreshPlan begins one of its own and would otherwise return at once.
    refreshPlan();
}

// Reads the same status as refreshPlan but also says the outcome in words: a failure, no plan at
// all, a plan without findings, or the findings one to a line. The callback ends the operation
// first, as it has several returns.
void CommissioningPage::checkPlan()
{
    const QString network = planNetwork();
    if (network.isEmpty() || !beginOperation())
        return;
    StationSession *session = &stationSession();
    m_host.worker->run([session, network] { return session->planStatus(network); },
                       [this](const StationSession::PlanStatus &status) {
                           endOperation();
                           if (m_planDialog)
                               m_planDialog->showStatus(status);
                           if (status.failure) {
                               sayPlan(status.failure->message.shown(), false);
                               return;
                           }
                           if (!status.plan) {
                               sayPlan(tr("Network %1 has no plan: Import Plan… "
                                          "reads one.")
                                           .arg(status.network),
                                       false);
                               return;
                           }
                           QStringList text;
                           if (status.findings.isEmpty())
                               text << tr("The plan of network %1 is clean.").arg(status.network);
                           else
                               text << tr("The plan of network %1: %n finding(s); "
                                          "its writes are refused until the plan is "
                                          "corrected.",
                                          nullptr, status.findings.size())
                                           .arg(status.network);
                           for (const plan::Finding &finding : status.findings)
                               text << planwording::findingText(finding);
                           sayPlan(text.join(QLatin1Char('\n')), status.findings.isEmpty());
                       });
}

// Puts the unit on the port into the plan's row of a failed one and writes it. Both labels are
// settled before the operation begins, so the question does not keep other work waiting. After
// that, each refusal ends the operation before it returns.
void CommissioningPage::replaceUnit()
{
    const QString newLabel = unitLabel();
    if (newLabel.isEmpty()) {
        sayPlan(tr("Nothing was sent: type or scan the new unit's label on the page "
                   "first; it takes the failed unit's row."),
                false);
        return;
    }
    const QString oldLabel = askReplaced ? askReplaced(newLabel) : QString();
    if (oldLabel.isEmpty())
        return;
    if (!beginOperation())
        return;
    StatusLine *status = m_host.status;
    if (!m_profile) {
        status->showError(noProfileMessage());
        endOperation();
        return;
    }
    QString note;
    QString refusal;
    if (!onDisk(note, refusal)) {
        sayPlan(tr("Nothing was written: %1. Open it again once it is right.").arg(refusal), false);
        endOperation();
        return;
    }
    const PortSettings port = m_host.port(timing::readTimeout);
    if (port.portName.isEmpty()) {
        sayPlan(wording::noPortShown(), false);
        endOperation();
        return;
    }
    StationSession *session = &stationSession();
    const StationSession::ProfileJob job = profileJob();
    // Supplies the new unit's label from the page; oldLabel travels beside it to name the unit
    // being replaced.
    const StationSession::Unit unit = unitOn(port.portName);
    m_host.worker->run(
        [session, port, job, unit, oldLabel] {
            return session->replaceAndApply(port, job, unit, oldLabel);
        },
        [this, session, port, job, unit, note](const StationSession::WriteOutcome &applied) {
            // The order matters: finishApply sets m_verdict and ends the operation, sayPlan
            // repeats that verdict in the dialog, and refreshPlan needs the operation closed to
            // begin its own.
            const auto finish = [this, port, note](const StationSession::WriteOutcome &written) {
                finishApply(port, note, written);
                sayPlan(m_verdict, !written.planRefused() && written.unit().verified());
                refreshPlan();
            };
            // The replacement stands; the new unit, done before, is written by its own label.
            if (applied.asks() && askIfDone) {
                endOperation();
                const int answer = askIfDone(wording::doneQuestion(*applied.written.question));
                if (answer == 0 || answer == 1) {
                    beginOperation();
                    StationSession::ProfileJob again = job;
                    again.ifDone =
                        answer == 0 ? sitewrite::IfDone::Keep : sitewrite::IfDone::Renumber;
                    m_host.worker->run([session, port, again,
                                        unit] { return session->applyPlanned(port, again, unit); },
                                       finish);
                    return;
                }
            }
            // Also reached after a cancelled question, when the operation has ended already;
            // finishApply then finds nothing left to end.
            finish(applied);
        });
}
