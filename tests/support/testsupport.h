#ifndef TESTSUPPORT_H
#define TESTSUPPORT_H

#include <QByteArray>
#include <QString>

// The path of a file in the tests' data folder.
QString fixturePath(const QString &name);
// One data row, column "path", for every decision file among the tests'
// fixtures and the fuzzer's seeds, named by its path in the sources.
void addFixtureRows();
// The whole content of a file, or nothing when it cannot be read.
QByteArray readBytes(const QString &path);
bool writeBytes(const QString &path, const QByteArray &bytes);

// Runs the deferred deletions that the event loop would run next.
void runDeferredDeletes();

// A settings store of the tests' own, so that no test touches a user's.
void useThrowawaySettings();

// A name inside one of the program's sentences: between first-strong
// isolates, so that its direction leaves the rest of the sentence alone.
QString isolated(const QString &name);

#endif // TESTSUPPORT_H
