#ifndef EXPORTFIXTURE_H
#define EXPORTFIXTURE_H

#include "decisionsnapshot.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// A decision whose texts trip up careless exporters: commas, quotes, line
// breaks, "%1", text that spreadsheets run as formulas, right-to-left and CJK
// text. Every export format is tested with it.
DecisionSnapshot trickyDecision();

// A plain decision of the given size, titled "Criterion 1", "Option 1", ...
DecisionSnapshot sizedDecision(int criteria, int options);

// Runs an outside program; fails the calling test (returns an empty result
// and sets ok to false) when it cannot be run or exits with an error.
QByteArray runTool(const QString &program, const QStringList &arguments, bool *ok);

// The text of a PDF file as pdftotext extracts it (pages first..last, 0 = all),
// in normalisation form KC.
QString pdfText(const QString &path, int first = 0, int last = 0);
int pdfPageCount(const QString &path);

#endif // EXPORTFIXTURE_H
