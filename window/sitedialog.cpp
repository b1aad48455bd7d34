/*
 * Shows a network's units from the registry in a table and lets the user change the registry,
 * check it, release open reservations and export to CSV. The dialog reaches the outside through
 * the callbacks in its Host. refresh(), check() and exportCsv() pass a call to onWorker(), which
 * runs it on the worker and hands the result back to a method or lambda here; useLocation() and
 * makeRegistry() leave the work to the host and get a callback. These operations share
 * m_operation, which is held while one runs, and m_message, where the newest text replaces the one
 * before. m_made carries a success message across the refresh that follows a change of registry.
 */
#include "window/sitedialog.h"

#include "report/outputfile.h"
#include "site/sitewrite.h"
#include "site/visibletext.h"
#include "window/dialogbutton.h"
#include "window/fonts.h"
#include "window/hoverbutton.h"
#include "window/operationscope.h"
#include "window/operationworker.h"
#include "window/styles.h"

#include <QDate>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

// The registry keeps a unit's last verdict as its English word; people read it in their language.
// A word this list does not know is shown as stored.
QString shownVerdict(const QString &stored)
{
    // The words stay in English here, because they are compared with the stored text; the macro
    // only marks them for translation. Its context has to be "SiteDialog", the one that
    // SiteDialog::tr() looks in below.
    static const char *const words[] = {
        QT_TRANSLATE_NOOP("SiteDialog", "verified"),   QT_TRANSLATE_NOOP("SiteDialog", "not taken"),
        QT_TRANSLATE_NOOP("SiteDialog", "unverified"), QT_TRANSLATE_NOOP("SiteDialog", "failed"),
        QT_TRANSLATE_NOOP("SiteDialog", "conflict"),   QT_TRANSLATE_NOOP("SiteDialog", "read"),
    };
    for (const char *word : words) {
        if (stored == QLatin1String(word))
            return SiteDialog::tr(word);
    }
    return stored;
}

} // namespace

// The host is copied. Its registry, locationText and worker are used before the constructor ends,
// so they must be set by then; newRegistry, report, setStation and askNewPath may be null.
SiteDialog::SiteDialog(const Host &host, const QString &networkId, QWidget *parent)
    : QDialog(parent), m_host(host), m_networkId(networkId)
{
    setWindowTitle(networkId.isEmpty() ? tr("Site Units")
                                       : tr("Site Units: network %1").arg(networkId));
    setStyleSheet(QLatin1String(styles::style_page));
    setFont(font_but());

    const auto caption = [this](const QString &text) {
        auto *label = new QLabel(text, this);
        label->setFont(font_but3());
        label->setStyleSheet(QLatin1String(styles::style_plain));
        // The size hint can fall a pixel short of the text's advance; the grid's column is as
        // wide as its longest caption in every language.
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(text));
        return label;
    };
    const auto field = [this](const char *name, const QString &accessible) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(name));
        edit->setFont(font_but());
        edit->setStyleSheet(QLatin1String(styles::style_field));
        edit->setFixedHeight(32);
        // The caption is a separate label with no buddy link to the field, so the field carries
        // its own name for screen readers.
        edit->setAccessibleName(accessible);
        return edit;
    };

    m_location = field("registryLocation", tr("Registry"));
    m_location->setText(m_host.locationText());
    m_location->setPlaceholderText(tr("this computer's file; or postgresql://"
                                      "user@server/site for a shared one"));
    // The whole hint in view: its text, the style sheet's 20 px padding, the frame and margins.
    m_location->setMinimumWidth(
        m_location->fontMetrics().horizontalAdvance(m_location->placeholderText()) + 32);
    m_operator = field("operatorName", tr("Operator"));
    // Here and below the registry is asked for anew and no reference is kept, since a change of
    // location puts another in its place.
    m_operator->setText(m_host.registry().operatorName());
    auto *use =
        dialogButton(this, "useRegistry", tr("Use"), tr("Uses the registry named in the field"));
    auto *make = dialogButton(this, "newRegistry", tr("New Registry…"),
                              tr("Makes a new, empty registry file and uses it"));
    // Without the callback the button is hidden, which keeps a click from calling an empty
    // std::function in makeRegistry().
    make->setVisible(bool(m_host.newRegistry));
    // Beside the location's wide field the grid would squeeze them below their texts.
    for (PushBut1 *button : {use, make}) {
        // Polishing applies the style sheet first, so that the size hint is that of the styled
        // button. The larger width wins: a minimum of 80 and a hint of 112 give 112.
        button->ensurePolished();
        button->setMinimumWidth(std::max(button->minimumWidth(), button->sizeHint().width()));
    }
    m_station = field("stationName", tr("Station"));
    m_station->setText(m_host.registry().station());
    m_station->setPlaceholderText(tr("this computer's name"));

    auto *grid = new QGridLayout;
    grid->addWidget(caption(tr("Registry")), 0, 0);
    grid->addWidget(m_location, 0, 1);
    grid->addWidget(use, 0, 2);
    grid->addWidget(make, 0, 3);
    grid->addWidget(caption(tr("Operator")), 1, 0);
    grid->addWidget(m_operator, 1, 1);
    grid->addWidget(caption(tr("Station")), 2, 0);
    grid->addWidget(m_station, 2, 1);

    m_table = new QTableWidget(this);
    m_table->setObjectName(QStringLiteral("siteUnits"));
    m_table->setFont(font_but());
    m_table->setStyleSheet(QLatin1String(styles::style_table));
    // The header texts here and the cells in showUnits() are listed by position, so both must
    // follow the order of the Column enum.
    m_table->setColumnCount(ColumnCount);
    m_table->setHorizontalHeaderLabels(
        {tr("Label"), tr("Local ID"), tr("Verdict"), tr("Time"), tr("Station"), tr("Operator")});
    m_table->horizontalHeader()->setStyleSheet(QLatin1String(styles::style_table_head));
    m_table->horizontalHeader()->setFont(font_but3());
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab moves on to the next control and does not walk through the cells.
    m_table->setTabKeyNavigation(false);
    m_table->setMinimumSize(900, 300);
    m_table->setAccessibleName(tr("The network's units, today's first"));

    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("siteMessage"));
    // Messages carry labels, paths and errors; as plain text, markup characters in them are shown
    // as they are.
    m_message->setTextFormat(Qt::PlainText);
    m_message->setWordWrap(true);
    m_message->setMinimumHeight(50);
    m_message->setStyleSheet(QLatin1String(styles::style_green));

    auto *checkButton = dialogButton(this, "checkRegistry", tr("Check"),
                                     tr("Lists local IDs two units hold and reservations "
                                        "left open"));
    auto *exportButton = dialogButton(this, "exportRegistry", tr("Export CSV…"),
                                      tr("Writes every read and write of the network to a "
                                         "CSV file"));
    auto *reportButton = dialogButton(this, "siteReport", tr("Report…"),
                                      tr("Makes the handover report of the network"));
    // Hidden when the host has no report, since the click handler below calls m_host.report
    // without testing it.
    reportButton->setVisible(bool(m_host.report));
    auto *close = dialogButton(this, "closeSite", tr("Close"), tr("Closes the list"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(checkButton);
    buttons->addWidget(exportButton);
    buttons->addWidget(reportButton);
    buttons->addStretch(1);
    buttons->addWidget(close);

    auto *column = new QVBoxLayout(this);
    column->addLayout(grid);
    column->addWidget(m_table, 1);
    column->addWidget(m_message);
    column->addLayout(buttons);

    connect(use, &QPushButton::clicked, this, &SiteDialog::useLocation);
    connect(m_location, &QLineEdit::returnPressed, this, &SiteDialog::useLocation);
    connect(make, &QPushButton::clicked, this, &SiteDialog::makeRegistry);
    // There is no button for the names: each is handed over when its field loses the focus or
    // Return is pressed.
    connect(m_operator, &QLineEdit::editingFinished, this,
            [this] { m_host.setOperatorName(m_operator->text().trimmed()); });
    connect(m_station, &QLineEdit::editingFinished, this, [this] {
        if (m_host.setStation)
            m_host.setStation(m_station->text().trimmed());
    });
    connect(checkButton, &QPushButton::clicked, this, &SiteDialog::check);
    connect(exportButton, &QPushButton::clicked, this, &SiteDialog::exportCsv);
    connect(reportButton, &QPushButton::clicked, this, [this] { m_host.report(m_networkId); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // Comes last because it fills the table and the message made above, and starts the first call
    // on the worker.
    refresh();
}

// Defined here, where OperationScope is a complete type, as the unique_ptr in the header needs it
// for deletion.
SiteDialog::~SiteDialog() = default;

// `call` runs on the worker thread and should work on captured values, not on the dialog's
// widgets. `done` gets its result and may use the dialog, as it runs only while the dialog still
// exists.
template <typename Call, typename Done> void SiteDialog::onWorker(Call call, Done done)
{
    m_operation = std::make_unique<OperationScope>(this);
    const QPointer<SiteDialog> self(this);
    m_host.worker->run(std::move(call), [self, done = std::move(done)](const auto &result) mutable {
        // The window may have closed the dialog meanwhile.
        if (!self)
            return;
        // The scope is let go before `done`, because `done` may start another operation, as the
        // one in showFindings() does through refresh(). In the other order this reset would end
        // the scope just made for that new operation.
        self->m_operation.reset();
        done(result);
    });
}

void SiteDialog::say(const QString &text, bool good)
{
    m_message->setText(text);
    m_message->setStyleSheet(QLatin1String(good ? styles::style_green : styles::style_fault));
}

void SiteDialog::refresh()
{
    // Old rows go at once, so units of an earlier registry are not on show while the answer is
    // awaited or when it is an error.
    m_table->setRowCount(0);
    if (m_networkId.isEmpty()) {
        say(tr("The profile names no network ID: open a profile that sets one, or "
               "Apply to a unit first."),
            false);
        sayMade();
        return;
    }
    // The pointer is taken here, on the dialog's thread; the worker then uses the registry that
    // was current when the refresh began.
    Registry *sites = &m_host.registry();
    onWorker([sites, network = m_networkId] { return sites->units(network); },
             [this](const registry::Result<QList<registry::Unit>> &units) { showUnits(units); });
}

void SiteDialog::showUnits(const registry::Result<QList<registry::Unit>> &units)
{
    if (!units.ok()) {
        say(units.error().shown(), false);
        sayMade();
        return;
    }
    // Today's first, then the last seen first.
    QList<registry::Unit> list = *units;
    // The stored time is compared as text: a unit counts as today's when lastSeen begins with
    // today's ISO date.
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    // The sort only splits the list in two; inside each part the order is the one the registry
    // gave, which a stable sort keeps. Units X (earlier), Y (today), Z (today) come out as Y, Z,
    // X.
    std::stable_sort(list.begin(), list.end(),
                     [&](const registry::Unit &a, const registry::Unit &b) {
                         return a.lastSeen.startsWith(today) && !b.lastSeen.startsWith(today);
                     });
    m_table->setRowCount(int(list.size()));
    for (int row = 0; row < list.size(); ++row) {
        const registry::Unit &unit = list.at(row);
        const QDateTime when = QDateTime::fromString(unit.lastSeen, Qt::ISODate);
        QString verdict = shownVerdict(unit.verdict);
        // An open reservation shows its state in place of a verdict. A Found unit keeps its
        // verdict behind a prefix, so "conflict" reads "duplicate: conflict".
        if (unit.status == registry::Status::Reserved)
            verdict = tr("reserved, open");
        else if (unit.status == registry::Status::Found)
            verdict = tr("duplicate: %1").arg(verdict);
        // A time that does not parse as ISO is shown as it was stored, so an odd entry does not
        // leave an empty cell.
        const QStringList cells{
            unit.label,
            unit.localId,
            verdict,
            when.isValid() ? when.toString(QStringLiteral("yyyy-MM-dd HH:mm")) : unit.lastSeen,
            unit.station,
            unit.operatorName};
        // The table owns the items once they are set; the next setRowCount(0) deletes them.
        for (int column = 0; column < cells.size(); ++column)
            m_table->setItem(row, column,
                             new QTableWidgetItem(visibletext::visible(cells.at(column))));
    }
    m_table->resizeColumnsToContents();
    // tr() puts the count in for %n and picks the plural form, and arg() then fills %1 and %2. An
    // empty list is no fault, so both texts are said as good.
    say(list.isEmpty() ? tr("No unit of network %1 in the registry yet.").arg(m_networkId)
                       : tr("%n units of network %1 in the registry %2.", nullptr, int(list.size()))
                             .arg(m_networkId, m_host.registry().location().describe()),
        true);
    sayMade();
}

void SiteDialog::sayMade()
{
    // The exchange empties m_made as it is read, so the message is said once and a later refresh
    // does not repeat it.
    if (!m_made.isEmpty())
        say(std::exchange(m_made, QString()), true);
}

void SiteDialog::check()
{
    Registry *sites = &m_host.registry();
    onWorker(
        [sites, network = m_networkId] { return sites->check(network); },
        [this](const registry::Result<registry::Findings> &findings) { showFindings(findings); });
}

// Works in three steps: puts the findings into words, asks about the open reservations one by one,
// then releases the confirmed ones in a single call on the worker.
void SiteDialog::showFindings(const registry::Result<registry::Findings> &findings)
{
    if (!findings.ok()) {
        say(findings.error().shown(), false);
        return;
    }
    if (findings->clean()) {
        say(tr("No local ID is held by two units, and no reservation is open."), true);
        return;
    }
    QStringList lines;
    for (const registry::Duplicate &duplicate : findings->duplicates) {
        QStringList units;
        for (const registry::Unit &unit : duplicate.units)
            units << sitewrite::describe(unit).shown();
        lines << tr("Local ID %1 is held by %n units: %2.", nullptr, int(duplicate.units.size()))
                     .arg(duplicate.localId, units.join(QStringLiteral("; ")));
    }
    for (const registry::OpenReservation &open : findings->open) {
        const registry::Unit &unit = open.unit;
        // A negative age stands for an unknown one and gets its own sentence, so no negative
        // number of seconds is shown.
        QStringList line{
            open.ageSeconds < 0
                ? tr("Local ID %1 is reserved and open of unknown age, at %2 (%3, port %4).")
                      .arg(unit.localId, unit.station, sitewrite::describe(unit).shown(), unit.port)
                : tr("Local ID %1 is reserved and open for %2 s by the registry's clock, at %3 "
                     "(%4, port %5).")
                      .arg(unit.localId)
                      .arg(open.ageSeconds)
                      .arg(unit.station, sitewrite::describe(unit).shown(), unit.port)};
        QStringList seen;
        for (const registry::Evidence &evidence : open.evidence)
            seen << tr("operation %1 (%2 at %3, %4)")
                        .arg(evidence.id)
                        .arg(evidence.operation, evidence.station, evidence.time);
        // Evidence comes first: if operations are listed, the advice is to read that unit,
        // whatever releaseAdvised() says. Only without evidence does it choose between a write
        // that may still be going and a run that stopped.
        if (!seen.isEmpty())
            line << tr("A unit may hold it: %1. Read that unit.")
                        .arg(seen.join(QStringLiteral(", ")));
        else if (!open.releaseAdvised())
            line << tr("Its write may still be going.");
        else
            line << tr("A run stopped during a write. Read the unit on that port to "
                       "see whether it holds the ID.");
        lines << line.join(QLatin1Char(' '));
    }
    // Said before the first question, because the questions refer to "the operations listed",
    // which the user finds in this text.
    say(lines.join(QLatin1Char(' ')), false);
    // A person releases an open reservation, once sure that no unit holds it; never one whose
    // write may still be going. The questions first, then one call releases what was confirmed.
    struct Release
    {
        QString networkId;
        QString localId;
        // The IDs of the evidence listed to the user for this reservation; empty when there was
        // none.
        QList<qint64> looked;
    };
    QList<Release> releases;
    for (const registry::OpenReservation &open : findings->open) {
        const registry::Unit &unit = open.unit;
        // The same test as for the line "Its write may still be going." above: such a reservation
        // is not offered for release.
        if (open.evidence.isEmpty() && !open.releaseAdvised())
            continue;
        QList<qint64> looked;
        for (const registry::Evidence &evidence : open.evidence)
            looked << evidence.id;
        // With evidence the question is stricter: the user must have read the unit and found
        // another ID in it.
        const QString question =
            looked.isEmpty() ? tr("Release local ID %1 of network %2? Only if no unit holds it: a "
                                  "unit written in part may.")
                                   .arg(unit.localId, unit.networkId)
                             : tr("Release local ID %1 of network %2? The operations listed say "
                                  "a unit may hold it: only if you read that unit and it holds "
                                  "another ID.")
                                   .arg(unit.localId, unit.networkId);
        // Asked here, on the dialog's thread, before any release starts. A "no" leaves that
        // reservation open and goes on to the next.
        if (m_host.confirm(question))
            releases.append({unit.networkId, unit.localId, looked});
    }
    if (releases.isEmpty()) {
        refresh();
        return;
    }
    Registry *sites = &m_host.registry();
    onWorker(
        [sites, releases] {
            QStringList errors;
            // One refusal does not stop the rest: if the second of three fails, the first and
            // third are still released and the list holds one error. The evidence IDs go along,
            // with a flag that says whether there were any.
            for (const Release &release : releases) {
                const auto released = sites->releaseOpen(release.networkId, release.localId,
                                                         !release.looked.isEmpty(), release.looked);
                if (!released.ok())
                    errors << released.error().shown();
            }
            return errors;
        },
        [this](const QStringList &errors) {
            refresh();
            // What could not be released stays said over the list.
            if (!errors.isEmpty())
                say(errors.join(QLatin1Char(' ')), false);
        });
}

void SiteDialog::exportCsv()
{
    // Without a network ID the suggested name has "all" in its place: "registry-all-" and the
    // date, against "registry-7-" and the date for network 7.
    const QString path =
        m_host.askExportPath(QStringLiteral("registry-%1-%2.csv")
                                 .arg(m_networkId.isEmpty() ? QStringLiteral("all") : m_networkId,
                                      QDate::currentDate().toString(Qt::ISODate)));
    if (path.isEmpty())
        return;
    // An export only reads: it works on a registry that takes no writes too. The reader is
    // made, used and let go on the worker thread.
    onWorker(
        [location = m_host.registry().location(), network = m_networkId, path] {
            Registry reader(location);
            reader.setReadOnly(true);
            const auto bytes = reader.exportCsv(network);
            // The call returns a text in every case, and an empty one means that the file was
            // written. A failed read returns here, before the output path is touched.
            if (!bytes.ok())
                return bytes.error().shown();
            if (const auto error = outputfile::write(path, *bytes, outputfile::theExport()))
                return tr("Not exported: %1").arg(error->shown());
            return QString();
        },
        [this, path](const QString &error) {
            if (!error.isEmpty())
                say(error, false);
            else
                say(tr("Exported to %1.").arg(path), true);
        });
}

void SiteDialog::useLocation()
{
    // The host does its own work and calls back, so onWorker() does not fit; the scope, the
    // QPointer and the reset before refresh() follow the same pattern by hand.
    m_operation = std::make_unique<OperationScope>(this);
    const QPointer<SiteDialog> self(this);
    m_host.useLocation(m_location->text().trimmed(), [self](const QString &refused) {
        if (!self)
            return;
        self->m_operation.reset();
        // On a refusal the typed location stays in the field, so the user can correct it.
        if (!refused.isEmpty()) {
            self->say(refused, false);
            return;
        }
        // The name is read again from the registry now in use. setText() does not emit
        // editingFinished, so this does not send the name back to the host.
        self->m_operator->setText(self->m_host.registry().operatorName());
        // Said once the list is in, over what the list says.
        self->m_made =
            tr("Now using the registry %1.").arg(self->m_host.registry().location().describe());
        self->refresh();
    });
}

void SiteDialog::makeRegistry()
{
    // A host without askNewPath is treated like a cancelled file dialog: the path is empty and
    // nothing starts.
    const QString path = m_host.askNewPath ? m_host.askNewPath() : QString();
    if (path.isEmpty())
        return;
    m_operation = std::make_unique<OperationScope>(this);
    const QPointer<SiteDialog> self(this);
    m_host.newRegistry(path, [self](const QString &refused) {
        if (!self)
            return;
        self->m_operation.reset();
        if (!refused.isEmpty()) {
            self->say(refused, false);
            return;
        }
        // The user chose a path and typed no location, so the field has to be filled from the host
        // to name the registry now in use. m_made is set before refresh(), which leads to
        // sayMade().
        self->m_location->setText(self->m_host.locationText());
        // Said once the list is in, over what the list says.
        self->m_made = tr("Made the registry %1; it is in use.")
                           .arg(self->m_host.registry().location().describe());
        self->refresh();
    });
}
