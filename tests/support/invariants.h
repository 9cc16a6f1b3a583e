#ifndef INVARIANTS_H
#define INVARIANTS_H

#include <QByteArray>
#include <QString>

class TabElement;

// What must hold for every decision at any time between two user actions.
// Returns an empty string when everything holds, else what is wrong.
QString decisionProblem(const TabElement *decision);

// The content of a decision as the user sees it, one line per item: title,
// criteria, options and every cell in table order. Ids and the changed flag
// are left out, so a decision and its saved and reopened copy read the same.
QString decisionContent(const TabElement *decision);

// Empty when both decisions hold the same content, else the first line in
// which they differ.
QString contentDifference(const TabElement *expected, const TabElement *actual);

// Reads the bytes of a file as "Open..." does (decode, size limits, fromXML
// into a new decision), checks decisionProblem(), then saves the decision
// and reads the saved text back: the copy must hold the same content and
// save to the same text. Empty when all of that holds or when the limits
// refuse the file (refused, if given, tells which).
QString readerProblem(const QByteArray &bytes, bool *refused = nullptr);

#endif // INVARIANTS_H
