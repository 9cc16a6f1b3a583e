#ifndef DECISIONTEXT_H
#define DECISIONTEXT_H

#include <QString>

class TabElement;

// Everything a page holds, one element a line: titles, descriptions,
// importances, every cell's value, importance and description, and the
// scores. Two decisions compare as text, and a difference shows where it is.
QString describeDecision(const TabElement &decision);

#endif // DECISIONTEXT_H
