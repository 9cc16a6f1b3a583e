#ifndef INVARIANTS_H
#define INVARIANTS_H

#include <QString>

class TabElement;

// What must hold for every decision at any time between two user actions.
// Returns an empty string when everything holds, else what is wrong.
QString decisionProblem(const TabElement *decision);

#endif // INVARIANTS_H
