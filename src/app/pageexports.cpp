#include "pageexports.h"

#include "comparison.h"
#include "csvwriter.h"
#include "errormessage.h"
#include "exportfile.h"
#include "grouprunner.h"
#include "tabelement.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QRegularExpression>

#include <algorithm>
#include <memory>

PageExports::PageExports(QWidget *window)
    : QObject(window)
    , m_window(window)
{ }

void PageExports::suggestFileFor(QFileDialog &dialog, const TabElement *decision, const QString &suffix)
{
    QString name = decision->title();
    name.replace(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|\\s]+")), QStringLiteral(" "));
    name = name.trimmed();
    if (!decision->fileName().isEmpty()) {
        const QFileInfo file(decision->fileName());
        dialog.setDirectory(file.absolutePath());
        name = file.completeBaseName();
    }
    if (name.isEmpty())
        name = tr("decision");
    dialog.selectFile(name + QLatin1Char('.') + suffix);
}

QString PageExports::askExportFile(TabElement *decision, const QString &caption, const QStringList &filters,
                                   const QString &suffix, int *filter)
{
    QFileDialog dialog(m_window, caption);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(filters);
    if (filter)
        dialog.selectNameFilter(filters.value(*filter));
    dialog.setDefaultSuffix(suffix);
    suggestFileFor(dialog, decision, suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    if (filter)
        *filter = std::max(0, int(filters.indexOf(dialog.selectedNameFilter())));
    return dialog.selectedFiles().constFirst();
}

bool PageExports::writeExport(const QString &fileName, const QByteArray &bytes, const QString &error)
{
    QString reason = error;
    if (reason.isEmpty()) {
        // A pipe whose reader is slow, or stopped reading, is waited for with
        // the window alive and a way out, never in one blocking write: the
        // window holds unsaved decisions.
        std::unique_ptr<QProgressDialog> progress;
        bool cancelled = false;
        const auto waiting = [&](qint64 written, qint64 total) {
            if (!progress) {
                progress = std::make_unique<QProgressDialog>(m_window);
                progress->setObjectName(QStringLiteral("exportProgress"));
                progress->setWindowModality(Qt::ApplicationModal);
                progress->setLabelText(tr("Exporting to %1...").arg(fileName));
                progress->setAutoClose(false);
                progress->setAutoReset(false);
                progress->setMinimumDuration(500);
                progress->setRange(0, 1000);
            }
            // Shows the dialog once the wait is long enough to notice. Until
            // it blocks the window, what the person does waits too, so that
            // nothing closes the window or begins another export in the
            // middle of this one.
            progress->setValue(int(written * 1000 / qMax<qint64>(total, 1)));
            QCoreApplication::processEvents(progress->isVisible() ? QEventLoop::AllEvents
                                                                  : QEventLoop::ExcludeUserInputEvents);
            cancelled = progress->wasCanceled();
            return !cancelled;
        };
        if (ExportFile::write(fileName, bytes, &reason, waiting))
            return true;
        // The person who stopped it needs no message about it.
        if (cancelled)
            return false;
    }
    ErrorMessage::show(m_window, tr("Can not export to file %1").arg(fileName), reason);
    return false;
}

bool PageExports::exportCsv(TabElement *decision)
{
    QPointer<TabElement> guard(decision);
    // Both separators are offered, the one the user's spreadsheets expect
    // first chosen: the system's locale, not the program's language, decides
    // how a spreadsheet splits a file opened by double-click.
    const QVector<QChar> separators = {QLatin1Char(','), QLatin1Char(';')};
    int separator = separators.indexOf(CsvWriter::separatorFor(QLocale::system()));
    const QString fileName = askExportFile(decision, tr("Export CSV"),
                                           {tr("CSV (comma) (*.csv)"), tr("CSV (semicolon) (*.csv)")},
                                           QStringLiteral("csv"), &separator);
    if (fileName.isEmpty() || !guard)
        return false;
    return writeExport(fileName, CsvWriter::toCsv(decision->snapshot(), separators.value(separator)));
}

ReportDocument PageExports::reportOf(TabElement *decision)
{
    const DecisionSnapshot snapshot = decision->snapshot();
    ReportDocument report(snapshot);
    // While the page is compared, with the group's figures as they are now.
    const Comparison *comparison = Comparison::of(decision);
    if (comparison && comparison->isComparing()) {
        const std::optional<GroupRunner::Result> group =
                GroupRunner::run(comparison->members(snapshot), nullptr);
        if (group && group->comparison)
            report.setGroup(*group->comparison);
    }
    return report;
}

bool PageExports::exportPdf(TabElement *decision)
{
    QPointer<TabElement> guard(decision);
    const QString fileName = askExportFile(decision, tr("Export PDF report"), {tr("PDF files (*.pdf)")},
                                           QStringLiteral("pdf"));
    if (fileName.isEmpty() || !guard)
        return false;
    const QByteArray pdf = reportOf(decision).toPdf(ReportDocument::paperSize());
    return writeExport(fileName, pdf, pdf.isEmpty() ? tr("The report could not be laid out.") : QString());
}

bool PageExports::printReport(TabElement *decision)
{
    QPointer<TabElement> guard(decision);
    QPrinter printer(QPrinter::HighResolution);
    // The exported report's page and margins, not the printer's narrow
    // default margins.
    printer.setPageLayout(ReportDocument::pageLayout());
    printer.setDocName(decision->title());
    QPrintDialog dialog(&printer, m_window);
    dialog.setObjectName(QStringLiteral("printDialog"));
    if (dialog.exec() != QDialog::Accepted || !guard)
        return false;
    if (reportOf(decision).print(&printer) && printer.printerState() != QPrinter::Error)
        return true;
    ErrorMessage::show(m_window, tr("Can not print %1").arg(decision->title()),
                       tr("The printer reported an error."));
    return false;
}
