#ifndef FORMATEXAMPLES_H
#define FORMATEXAMPLES_H

#include "decisionsnapshot.h"

#include <QString>
#include <QVector>

// A decision and the exact text the file format holds for it. The file's
// tests write and read these with the core's writer and reader, the page's
// tests build them with the add buttons and save them.
struct FormatExample
{
    const char *name;
    DecisionSnapshot decision;
    QString text;
};
QVector<FormatExample> formatExamples();

// The decision of the documented example file, tests/data/new-laptop.xml.
DecisionSnapshot newLaptop();

// Texts that the format has to escape or keep exactly, for titles and
// descriptions alike.
struct AwkwardText
{
    const char *name;
    QString text;
};
QVector<AwkwardText> awkwardTexts();

// A decision that holds text in every title and description; a rating
// description never holds ";", the separator of its list.
DecisionSnapshot decisionFullOf(const QString &text);

#endif // FORMATEXAMPLES_H
