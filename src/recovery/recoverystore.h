#ifndef RECOVERYSTORE_H
#define RECOVERYSTORE_H

#include "recoverycopy.h"

#include <QList>
#include <QLoggingCategory>
#include <QSet>
#include <QStringList>
#include <QThreadPool>

#include <memory>

class QLockFile;

Q_DECLARE_LOGGING_CATEGORY(lcRecovery)

// The recovery copies of one running instance of the program. They live in
// a folder of their own inside the recovery folder, owned through a lock
// file beside it for as long as the instance runs; the folders of instances
// that died are taken over by the next one. Copies are written one after the
// other on a thread of their own, so that a big decision never stalls the
// window, and only the owner can read them.
class RecoveryStore
{
public:
    // A copy of a dead instance, now owned by this one under id.
    struct Found
    {
        int id = 0;
        RecoveryCopy copy;
    };

    // A copy that could not be read, and where it was moved.
    struct Damaged
    {
        QString reason;
        QString movedTo;
    };

    // folder: the recovery folder, "recovery" in the user's data location
    // unless given.
    explicit RecoveryStore(const QString &folder = QString());
    // Waits for the writes that are under way. The copies stay: only
    // removeAll() removes them.
    ~RecoveryStore();

    RecoveryStore(const RecoveryStore &) = delete;
    RecoveryStore &operator=(const RecoveryStore &) = delete;

    static QString defaultFolder();
    QString folder() const { return m_folder; }
    // This instance's own folder; empty until it holds a copy.
    QString instanceFolder() const;

    // A fresh id for a copy of this instance.
    int newId() { return ++m_lastId; }

    // Queues the writing of copy id, replacing the one before. False when
    // this instance's folder cannot be made; failures are logged, never shown.
    bool write(int id, const RecoveryCopy &copy);
    // Queues the removal of copy id.
    void remove(int id);
    void waitForWrites();
    // Removes every copy of this instance but those in keep, and its lock:
    // the program ends normally. A folder with copies kept stays, and the
    // next instance takes it over as that of one that died.
    void removeAll(const QSet<int> &keep = QSet<int>());

    // Takes over the folders of instances that no longer run: their readable
    // copies move into this instance's folder, sorted by instance and page
    // position; those that cannot be read move aside to the folder
    // "damaged". Folders whose owner still runs are left alone.
    QList<Found> takeOver(QList<Damaged> *damaged);

private:
    bool makeInstanceFolder();
    QString copyBase(int id) const;
    void takeOverFolder(const QString &name, QList<Found> *found, QList<Damaged> *damaged);
    QString moveAside(const QString &base, const QString &name);

    QString m_folder;
    QString m_instanceName;
    std::unique_ptr<QLockFile> m_lock;
    int m_lastId = 0;
    QThreadPool m_writer;
};

#endif // RECOVERYSTORE_H
