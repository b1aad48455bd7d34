#pragma once

#include "profiles/profile.h"
#include "site/registry.h"
#include "site/sitewrite.h"
#include "site/stationsession.h"
#include "write/unitcompare.h"
#include "write/unitwrite.h"

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QLineEdit;
class Registry;
struct RegistryLocation;
class SiteDialog;
class PlanDialog;
class ProfileEditor;
class PushBut1;
class QLabel;
class QSettings;
class QTableWidget;
class FormView;
class PortSelector;
class QComboBox;
class StatusLine;
class OperationScope;
class OperationWorker;

// The "Commissioning" tab: a profile applied to one unit after the other, each Apply checked
// and recorded. The engine does the work; the page maps its values to widgets and back. Its
// widgets are made the first time the page is shown, so that the window starts as fast as it
// did without it.
class CommissioningPage : public QWidget
{
    Q_OBJECT

public:
    // The table's columns.
    enum Column { SettingColumn, UnitColumn, ProfileColumn, MarkColumn, ColumnCount };

    // What the page uses of the window it lives in.
    struct Host
    {
        QWidget *window = nullptr; // whose operations the page's runs beside
        // The window's form, built on first use.
        std::function<FormView &()> formView;
        StatusLine *status = nullptr;
        QComboBox *portBox = nullptr;
        QComboBox *baudBox = nullptr;
        PortSelector *ports = nullptr;
        // Where a conversation happens now, with this read time-out.
        std::function<PortSettings(std::chrono::milliseconds)> port;
        // A trouble that speaks of the port (Refresh Coms clears its message).
        std::function<void(Trouble)> portTrouble;
        // Puts a read into the form (the page stays in view); notes about it.
        std::function<QStringList(const PortSettings &, const ReadResult &)> showRead;
        // Runs the page's conversations and registry calls.
        OperationWorker *worker = nullptr;
    };

    explicit CommissioningPage(const Host &host, QWidget *parent = nullptr);
    ~CommissioningPage() override;

    // The dialogs block; tests put their own answer here. Empty path: the user cancelled.
    std::function<QString()> askOpenPath;
    // Whether a profile may replace what the user typed into the form since it was filled.
    std::function<bool(const QString &question)> askFillForm;
    // Shows the editor until it is closed (exec()); it is set up and connected already.
    std::function<void(ProfileEditor &)> runEditor;
    std::function<bool(const QUrl &)> openUrl;
    // A unit that holds an ID its network gave before, and may be another unit: 0 when it is
    // that unit (it keeps its ID), 1 when it is a second one (it gets a new ID), -1: neither.
    std::function<int(const QString &question)> askIfDone;
    // Shows the site's units until closed (exec()).
    std::function<void(SiteDialog &)> runSite;
    // The site plan: its dialog until closed (exec()); the plan file to import (empty:
    // cancelled); whether a plan that changes the stored one is taken; the label of the unit
    // the one on the port replaces (empty: cancelled), given the new unit's label.
    std::function<void(PlanDialog &)> runPlan;
    std::function<QString()> askPlanPath;
    std::function<bool(const QString &question)> askTakePlan;
    std::function<QString(const QString &newLabel)> askReplaced;

    // Loads the profile and shows it on the page. The form gets every setting the profile sets,
    // or, when the user declines to give up edits made in it, nothing. No unit is touched. A
    // file that cannot be used is refused on the status line and changes nothing.
    bool openProfile(const QString &path);
    // The editor on an empty profile, on the page's profile, or on the form made a profile
    // (refused before anything is asked when the form makes none). A profile saved in the
    // editor becomes the page's profile.
    void newProfile();
    void editProfile();
    void saveFormAsProfile();
    void compare();
    void apply();
    void openRecordsFolder();
    void showSite();
    // The Site Plan dialog of the open profile's network, and what its buttons do: the plan
    // imported from a file, checked, and the unit on the port put in a failed unit's place.
    void showPlan();
    void importPlan();
    void importPlanFrom(const QString &path);
    void checkPlan();
    void replaceUnit();
    // What the plan's last import, check or replacement said.
    QString planMessage() const { return m_planMessage; }

    // The unit registry, opened on first use from the location chosen last (the default file
    // when none was chosen). Another location takes the place of this one.
    Registry &registry();
    // The rules around every Compare, Apply and write from the form, with the registry above.
    StationSession &stationSession();
    // Lets the registry go on the thread that used it; the next call opens it again.
    void releaseRegistry();
    // Refused (the reason) or taken and remembered; empty text: the default file. A file that
    // is not there is refused; a registry that cannot be used now is taken, and said so.
    QString useRegistry(const QString &text);
    // Makes a new registry at the location and uses it; the reason when it cannot.
    QString newRegistry(const QString &path);
    // useRegistry or newRegistry with the location tried on the worker thread; `done` gets the
    // reason (empty: taken) on this thread.
    void chooseRegistry(const QString &text, bool make,
                        const std::function<void(const QString &)> &done);

    // What trying a location found.
    struct Tried
    {
        bool ok = false;
        bool missing = false;
        QString error;
        QString madeError; // a new registry that could not be made
    };
    // "the file ... (this computer's), station ...", with a note when LORA_CONFIG_REGISTRY
    // names another registry (anotherNamed, when given, says whether it does).
    QString registryText(bool *anotherNamed = nullptr);

    // The port, the baud rate and the profile of the last run; once the window is shown.
    void restoreChoices();

    const std::optional<Profile> &profile() const { return m_profile; }
    QString profilePath() const { return m_path; }
    // The verdict of the last Compare or Apply as the page shows it.
    QString verdictText() const { return m_verdict; }
    const std::optional<unitwrite::Outcome> &lastApply() const { return m_lastApply; }

    // Null until the page has been shown.
    QTableWidget *table() const { return m_table; }
    QLabel *verdictLabel() const { return m_verdictLabel; }
    QLabel *profileLabel() const { return m_profileLabel; }
    // The label on the unit to be applied (typed, or scanned: a scanner ends with Enter).
    QLineEdit *labelEdit() const { return m_labelEdit; }
    // How a site is commissioned; shown until a profile is open.
    QLabel *guideLabel() const { return m_guide; }
    // The registry in use, under the verdict.
    QLabel *registryLabel() const { return m_registryLabel; }
    PushBut1 *openButton() const { return m_open; }
    PushBut1 *newButton() const { return m_new; }
    PushBut1 *editButton() const { return m_edit; }
    PushBut1 *saveButton() const { return m_save; }
    PushBut1 *compareButton() const { return m_compare; }
    PushBut1 *applyButton() const { return m_apply; }
    PushBut1 *recordsButton() const { return m_records; }
    PushBut1 *siteButton() const { return m_site; }
    PushBut1 *planButton() const { return m_plan; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void build();
    // Starts an operation unless one runs; ends it (and a close asked for meanwhile).
    bool beginOperation();
    void endOperation();
    // Each hands its calls to the worker and says so; false: it ended before.
    bool startCompare();
    bool startApply();
    void askAndOpen();
    void edit(const Profile &profile, const QString &path);
    bool onDisk(QString &note, QString &refusal);
    QString fillSummary() const;
    static QString summaryOf(const QStringList &set, const QStringList &kept);
    void takeProfile(const QString &path, const ProfileResult &loaded);
    void fillForm(const Profile &profile);
    void showProfile();
    void showRows(const QList<comparison::ComparisonRow> &rows,
                  const verification::Verification *checked = nullptr);
    void showVerdict(const QString &text, bool good);
    void showCompared(const PortSettings &port, const QString &note,
                      const std::optional<QString> &id,
                      const StationSession::CompareOutcome &compared);
    void finishApply(const PortSettings &port, const QString &note,
                     const StationSession::WriteOutcome &applied);
    // The network the plan's calls are about: the open profile's; empty: none.
    QString planNetwork() const;
    void sayPlan(const QString &text, bool good);
    void takePlanImport(const QString &path, const StationSession::PlanImport &imported);
    void refreshPlan();
    // The plan let nothing be sent: why, and what to do.
    void refusePlanned(const QString &note, const StationSession::PlanOutcome &planned);
    void takeRegistry(const RegistryLocation &location);
    QString takeTried(const QString &text, const RegistryLocation &location, const Tried &tried);
    void showRegistry();
    StationSession::ProfileJob profileJob() const;
    StationSession::Unit unitOn(const QString &portName) const;
    QString unitLabel() const;
    QSettings &store();
    void rememberPort();
    void rememberBaud();

    Host m_host;
    std::unique_ptr<OperationScope> m_operation;
    std::unique_ptr<QSettings> m_store;
    std::optional<Profile> m_profile;
    QString m_path;
    QByteArray m_content;
    std::unique_ptr<StationSession> m_station;
    std::optional<unitwrite::Outcome> m_lastApply;
    QString m_verdict;
    bool m_verdictGood = true;
    QList<comparison::ComparisonRow> m_rows;
    std::optional<verification::Verification> m_checked;

    PushBut1 *m_open = nullptr;
    PushBut1 *m_new = nullptr;
    PushBut1 *m_edit = nullptr;
    PushBut1 *m_save = nullptr;
    QLabel *m_guide = nullptr;
    QLabel *m_profileCaption = nullptr;
    QLabel *m_profileLabel = nullptr;
    QLabel *m_ruleCaption = nullptr;
    QLabel *m_ruleLabel = nullptr;
    QLabel *m_labelCaption = nullptr;
    QLineEdit *m_labelEdit = nullptr;
    PushBut1 *m_compare = nullptr;
    PushBut1 *m_apply = nullptr;
    QTableWidget *m_table = nullptr;
    QLabel *m_verdictLabel = nullptr;
    PushBut1 *m_records = nullptr;
    PushBut1 *m_site = nullptr;
    PushBut1 *m_plan = nullptr;
    PlanDialog *m_planDialog = nullptr; // while it is open
    QString m_planMessage;
    QLabel *m_registryCaption = nullptr;
    QLabel *m_registryLabel = nullptr;
};
