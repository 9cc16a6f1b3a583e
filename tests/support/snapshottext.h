#ifndef SNAPSHOTTEXT_H
#define SNAPSHOTTEXT_H

#include "decisionsnapshot.h"

#include <QStringList>

// A snapshot as text, one line per item, so that a difference shows where it
// is. Table ids are left out: a decision read from a file has none.
QStringList snapshotLines(const DecisionSnapshot &snapshot);

#endif // SNAPSHOTTEXT_H
