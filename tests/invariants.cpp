#include "invariants.h"

#include "tabelement.h"

QString decisionProblem(const TabElement *decision)
{
    Q_UNUSED(decision);
    return QString();
}
