#ifndef PAGEEXPORTS_H
#define PAGEEXPORTS_H

#include "reportdocument.h"

#include <QObject>
#include <QStringList>

class QFileDialog;
class QWidget;
class TabElement;

// The exports and the print of a decision page: a CSV table, a PDF report
// and a printed report. Each asks for its file or printer in a dialog over
// the window, and says so there when it fails.
class PageExports : public QObject
{
    Q_OBJECT

public:
    explicit PageExports(QWidget *window);

    bool exportCsv(TabElement *decision);
    bool exportPdf(TabElement *decision);
    bool printReport(TabElement *decision);
    // The report of the PDF export and the print, with the group's figures
    // while the page is compared with other people's copies.
    static ReportDocument reportOf(TabElement *decision);

    // Puts a name for a file of the decision in a save dialog: its file's, in
    // that file's folder, when it has one; otherwise its title, made fit for
    // a file name, in the folder the dialog shows anyway.
    static void suggestFileFor(QFileDialog &dialog, const TabElement *decision, const QString &suffix);

private:
    // filter: in, the name filter chosen first; out, the one the user chose.
    QString askExportFile(TabElement *decision, const QString &caption, const QStringList &filters,
                          const QString &suffix, int *filter = nullptr);
    bool writeExport(const QString &fileName, const QByteArray &bytes, const QString &error = QString());

    QWidget *m_window;
};

#endif // PAGEEXPORTS_H
