#include "recoveryfixture.h"

#include "recoverystore.h"

#include <QDir>
#include <QDirIterator>
#include <QMutex>

const char Trip[] = R"(<?xml version="1.0"?>
<DECISION TITLE="Trip">
    <CRITERIA TITLE="Price" DESCRIPTION="Below budget" VALUE="5"/>
    <OPTION TITLE="Rome" DESCRIPTION="" DESCRIPTIONS="Cheap flights" VALUES="4"/>
</DECISION>
)";

QString recoveryFolder()
{
    return RecoveryStore::defaultFolder();
}

QStringList copyFiles(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, {QStringLiteral("*.xml")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!path.contains(QLatin1String("/damaged/")))
            files << path;
    }
    files.sort();
    return files;
}

RecoveryCopy copyOf(const QString &title, int position, const QString &fileName)
{
    RecoveryCopy copy;
    copy.text = QString::fromUtf8(Trip).replace(QStringLiteral("\"Trip\""),
                                                QLatin1Char('"') + title + QLatin1Char('"'));
    copy.title = title;
    copy.position = position;
    copy.fileName = fileName;
    return copy;
}

void leaveDeadInstance(const QList<RecoveryCopy> &copies, const QString &folder)
{
    RecoveryStore store(folder);
    for (const RecoveryCopy &copy : copies)
        store.write(store.newId(), copy);
}

namespace {

QMutex logMutex;
QStringList caught;
QtMessageHandler previousHandler = nullptr;

void keepRecoveryWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && context.category && qstrcmp(context.category, "palvenor.recovery") == 0) {
        QMutexLocker locker(&logMutex);
        caught << message;
    }
    previousHandler(type, context, message);
}

} // namespace

void catchRecoveryWarnings()
{
    previousHandler = qInstallMessageHandler(keepRecoveryWarning);
}

QStringList recoveryWarnings()
{
    QMutexLocker locker(&logMutex);
    return caught;
}

void clearRecoveryWarnings()
{
    QMutexLocker locker(&logMutex);
    caught.clear();
}

int warningCount()
{
    return recoveryWarnings().size();
}
