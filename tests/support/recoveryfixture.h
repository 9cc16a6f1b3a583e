#ifndef RECOVERYFIXTURE_H
#define RECOVERYFIXTURE_H

#include "recoverycopy.h"

#include <QList>
#include <QString>
#include <QStringList>

// A small decision file's text, titled "Trip".
extern const char Trip[];

// Where the recovery copies of the tests' throwaway data folder go.
QString recoveryFolder();

// Every copy's text file under folder, the set-aside ones excluded.
QStringList copyFiles(const QString &folder = recoveryFolder());

// A copy of Trip under another title.
RecoveryCopy copyOf(const QString &title, int position, const QString &fileName = QString());

// The copies of an instance that crashed: written, and its lock gone with it.
void leaveDeadInstance(const QList<RecoveryCopy> &copies, const QString &folder = recoveryFolder());

// Keeps the warnings of the recovery category, from whichever thread logs
// them, and passes them on.
void catchRecoveryWarnings();
QStringList recoveryWarnings();
void clearRecoveryWarnings();
int warningCount();

#endif // RECOVERYFIXTURE_H
