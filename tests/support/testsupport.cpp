/*
 * Helpers shared by the tests. They locate fixture files under the build-time data and source
 * folders, read and write whole files, turn every fixture and fuzz seed into a "path" data row,
 * flush pending deletions, and wrap names in directional isolates.
 */
#include "testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

void runDeferredDeletes()
{
    // Only posted DeferredDelete events are delivered, so objects passed to deleteLater are gone
    // before the test checks what remains.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void useThrowawaySettings()
{
    QStandardPaths::setTestModeEnabled(true);
}

QString fixturePath(const QString &name)
{
    return QStringLiteral(PALVENOR_TEST_DATA "/") + name;
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // The && chain stops at the first failure: an unopenable file, a short write or a failed flush
    // each give false.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

void addFixtureRows()
{
    QTest::addColumn<QString>("path");
    const QDir sources(QStringLiteral(PALVENOR_SOURCE_DIR));
    for (const char *folder : {"tests/fuzz_corpus", "tests/data"}) {
        QDirIterator it(sources.filePath(QLatin1String(folder)), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QTest::newRow(qPrintable(sources.relativeFilePath(path))) << path;
        }
    }
}

QString isolated(const QString &name)
{
    return QChar(0x2068) + name + QChar(0x2069);
}
