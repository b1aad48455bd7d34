/*
 * Lets the user pick a first day and a file, gathers one network's report from the registry and
 * writes it as PDF or HTML. A Save button runs save(), which asks for a path and then takes one of
 * two routes: with a worker, the registry is read on the worker's thread through a reader of its
 * own; without one, saveTo() reads m_registry on the calling thread. Both routes test the path
 * with refused() before the read and end in write(). Each outcome or fault reaches the user in one
 * label, through showOutcome().
 */
#include "window/reportdialog.h"

#include "report/outputfile.h"
#include "report/pdf.h"
#include "report/report.h"
#include "site/registry.h"
#include "window/dialogbutton.h"
#include "window/fonts.h"
#include "window/operationscope.h"
#include "window/operationworker.h"
#include "window/plaindialogs.h"
#include "window/hoverbutton.h"
#include "window/styles.h"
#include "window/wrappedlabel.h"

#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const int outcomeHeight = 40; // two lines

// Serves both the suggested file name and a typed name without an ending. Whatever is not Pdf gets
// ".html", so a third format needs its own case here.
QString suffixOf(ReportDialog::Format format)
{
    return format == ReportDialog::Format::Pdf ? QStringLiteral(".pdf") : QStringLiteral(".html");
}

} // namespace

ReportDialog::ReportDialog(const RegistryLocation &location, const QString &networkId,
                           QWidget *parent)
    : QDialog(parent), m_location(location), m_registry(std::make_unique<Registry>(location)),
      m_networkId(networkId)
{
    // A report only reads: a registry that takes no writes is reported on too.
    m_registry->setReadOnly(true);
    setObjectName(QStringLiteral("reportDialog"));
    setWindowTitle(tr("Handover report"));
    setStyleSheet(QLatin1String(styles::style_page));
    setFont(font_but());
    setModal(true);

    auto *column = new QVBoxLayout(this);
    // The dialog is never smaller than its contents, the outcome's wrapped lines included.
    column->setSizeConstraint(QLayout::SetMinimumSize);
    column->setContentsMargins(24, 20, 24, 16);
    column->setSpacing(10);

    auto *title = new QLabel(tr("Handover report of network %1").arg(networkId), this);
    title->setObjectName(QStringLiteral("reportTitle"));
    title->setFont(font_but3());
    // The network ID is part of this text; as plain text, markup characters in it are shown and
    // not interpreted.
    title->setTextFormat(Qt::PlainText);
    title->setStyleSheet(QLatin1String(styles::style_form_head));
    column->addWidget(title);

    auto *sinceRow = new QHBoxLayout;
    auto *caption = new QLabel(tr("Units read or written since"), this);
    caption->setFont(font_but3());
    caption->setStyleSheet(QLatin1String(styles::style_plain));
    m_since = new QDateEdit(QDate::currentDate(), this);
    m_since->setObjectName(QStringLiteral("since"));
    m_since->setCalendarPopup(true);
    m_since->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    // The limit is taken once, when the dialog is made: a report cannot start on a later day.
    m_since->setMaximumDate(QDate::currentDate());
    m_since->setFont(font_but());
    m_since->setStyleSheet(QLatin1String(styles::style_cast));
    m_since->setFixedHeight(32);
    m_since->setMinimumWidth(170);
    m_since->setAccessibleName(tr("First day of the report"));
    caption->setBuddy(m_since);
    sinceRow->addWidget(caption);
    sinceRow->addWidget(m_since);
    sinceRow->addStretch(1);
    column->addLayout(sinceRow);

    m_outcome = new QLabel(this);
    m_outcome->setObjectName(QStringLiteral("outcome"));
    m_outcome->setFont(font_but());
    m_outcome->setTextFormat(Qt::PlainText);
    m_outcome->setWordWrap(true);
    // The empty label already takes its two lines, so a short outcome does not push the buttons
    // down.
    m_outcome->setMinimumSize(520, outcomeHeight);
    m_outcome->setStyleSheet(QLatin1String(styles::style_green));
    column->addWidget(m_outcome);

    m_savePdf = dialogButton(this, "savePdf", tr("Save PDF\u2026"),
                             tr("Writes the report as a PDF file to a file you choose"));
    m_saveHtml = dialogButton(this, "saveHtml", tr("Save HTML\u2026"),
                              tr("Writes the report as a web page to a file you choose"));
    m_close = dialogButton(this, "closeReport", tr("Close"), tr("Closes the dialog"));
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addStretch(1);
    buttons->addWidget(m_savePdf);
    buttons->addWidget(m_saveHtml);
    buttons->addWidget(m_close);
    column->addLayout(buttons);

    connect(m_savePdf, &QPushButton::clicked, this, [this] { save(Format::Pdf); });
    connect(m_saveHtml, &QPushButton::clicked, this, [this] { save(Format::Html); });
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);

    // save() calls this through the member, so a replacement set after construction is used from
    // the next click on.
    askSavePath = [this](const QString &suggested, Format format) {
        return plaindialogs::saveFileName(this, tr("Save the handover report as"), suggested,
                                          format == Format::Pdf
                                              ? tr("PDF files (*.pdf);;All files (*)")
                                              : tr("Web pages (*.html *.htm);;All files (*)"));
    };
}

// Defined here because the header only forward-declares Registry and OperationScope, and their
// unique_ptr members need the complete types to delete them.
ReportDialog::~ReportDialog() = default;

void ReportDialog::save(Format format)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // For network 7 and PDF the name is "handover-7-", today's ISO date and ".pdf". One arg() call
    // fills all three places, so a "%2" inside the network ID is left as it is.
    const QString suggested = QDir(folder).filePath(
        QStringLiteral("handover-%1-%2%3")
            .arg(m_networkId, QDate::currentDate().toString(Qt::ISODate), suffixOf(format)));
    QString path = askSavePath(suggested, format);
    if (path.isEmpty())
        return;
    // Only a name with no ending gets one: "handover" becomes "handover.pdf", while "handover.v2"
    // stays, since "v2" counts as its suffix.
    if (QFileInfo(path).suffix().isEmpty())
        path += suffixOf(format);
    // saveTo() tests the path itself, so this branch comes before the test below. Its result can
    // be dropped, as the label already shows it.
    if (!m_worker) {
        saveTo(path, format);
        return;
    }
    if (refused(path, format))
        return;
    // The registry is read on the worker thread, by a reader made and let go there; the file is
    // written here once the report is in.
    m_operation = std::make_unique<OperationScope>(this);
    const QPointer<ReportDialog> self(this);
    // Location and query are copied while still on this thread, so the call on the worker reads
    // neither the dialog nor its date field.
    m_worker->run(
        [location = m_location, query = query()] {
            Registry reader(location);
            reader.setReadOnly(true);
            return report::gather(reader, query);
        },
        [self, path, format](const registry::Result<report::Report> &made) {
            // The dialog may be destroyed while the registry is read; the QPointer is then null
            // and no file is written.
            if (!self)
                return;
            self->m_operation.reset();
            self->write(path, format, made);
        });
}

void ReportDialog::setWorker(OperationWorker *worker)
{
    m_worker = worker;
}

// Reads the date field, so it belongs on the dialog's thread; the result is a plain value that can
// go to another.
report::Query ReportDialog::query() const
{
    report::Query query;
    query.networkId = m_networkId;
    query.since = m_since->date();
    return query;
}

// A returned text means stop, and it is already on show; nullopt means that the path may be used
// for this format.
std::optional<QString> ReportDialog::refused(const QString &path, Format format)
{
    // Before the registry is read: a FIFO or a device is never written, nor waited on.
    const auto refused = outputfile::refusal(
        path, format == Format::Pdf ? outputfile::thePdf() : outputfile::thePage());
    if (!refused)
        return std::nullopt;
    showOutcome(refused->shown(), true);
    return refused->shown();
}

std::optional<QString> ReportDialog::saveTo(const QString &path, Format format)
{
    if (const auto refusal = refused(path, format))
        return refusal;
    return write(path, format, report::gather(*m_registry, query()));
}

// The common end of both routes. A failed read returns before the path is touched, and nullopt
// means that the file was written.
std::optional<QString> ReportDialog::write(const QString &path, Format format,
                                           const registry::Result<report::Report> &made)
{
    if (!made.ok()) {
        showOutcome(made.error().shown(), true);
        return made.error().shown();
    }
    const std::optional<text::Phrase> error =
        format == Format::Pdf
            ? report::writePdf(*made, path)
            : outputfile::write(path, report::toHtml(*made).toUtf8(), outputfile::thePage());
    if (error) {
        showOutcome(error->shown(), true);
        return error->shown();
    }
    // Only the first 16 characters of the fingerprint are shown, followed by an ellipsis, to keep
    // the line short.
    showOutcome(tr("Saved %1 (units: %2, verified: %3; fingerprint %4)")
                    .arg(QDir::toNativeSeparators(path))
                    .arg(made->totals.units)
                    .arg(made->totals.verified)
                    .arg(made->fingerprint.left(16) + QStringLiteral("\u2026")),
                false);
    return std::nullopt;
}

void ReportDialog::showOutcome(const QString &text, bool fault)
{
    // Style and text are set before the height is measured, because wrappedHeight() gets only the
    // label to go by. A measured 34 leaves the minimum at 40; a measured 60 raises it to 60, and
    // the next short outcome brings it back to 40.
    m_outcome->setStyleSheet(QLatin1String(fault ? styles::style_fault : styles::style_green));
    m_outcome->setText(text);
    // A long path wraps to a third line: the dialog grows rather than cut it off.
    m_outcome->setMinimumHeight(std::max(outcomeHeight, wrappedHeight(m_outcome)));
}
