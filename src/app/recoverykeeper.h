#ifndef RECOVERYKEEPER_H
#define RECOVERYKEEPER_H

#include "recoverystore.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>

#include <functional>
#include <memory>

class QTimer;
class QWidget;
class TabElement;

// Keeps a recovery copy of every decision of a window that has unsaved
// changes, written a few seconds after its last change, and offers the
// copies of a session that ended without closing back once the window is
// first shown.
class RecoveryKeeper : public QObject
{
    Q_OBJECT

public:
    // Adds a page with a new, empty decision to the window, labelled as one
    // whose file is being read.
    using PageMaker = std::function<TabElement *()>;

    // folder: the recovery folder, the one in the user's data location
    // unless given.
    RecoveryKeeper(QWidget *window, PageMaker addPage, const QString &folder = QString());
    // The window goes normally: so do its copies.
    ~RecoveryKeeper() override;

    // The decision of a new page: its changes are copied from now on, and
    // its copy goes when it is saved.
    void watch(TabElement *decision);
    // The decision was saved: its copy goes at once. Called on its saved().
    void decisionSaved(TabElement *decision);
    // The decision's page is closed before the decision was restored in
    // full, so nobody was asked about it: its copy stays for the next start
    // instead of going with the page.
    void keepForNextStart(TabElement *decision);

    // A copy is written quietMs after the last change, and while changes go
    // on no later than longestMs after the first change it does not hold.
    void setDelays(int quietMs, int longestMs);
    // Copies the decision at once, or removes its copy when it has no
    // unsaved changes. Only the text is made here; the writer's thread
    // stores it.
    void copyNow(TabElement *decision);
    RecoveryStore *store() const { return m_store.get(); }

public slots:
    // Asks whether to restore the decisions of instances that died, when
    // there are any.
    void offerRecovery();
    // Pages were moved: the copies take their new positions.
    void updatePositions();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Entry
    {
        QPointer<TabElement> decision;
        int id = 0;
        bool hasCopy = false;
        QTimer *timer = nullptr;
        // Since the first change that the copy does not hold.
        QElapsedTimer waiting;
    };

    void schedule(TabElement *decision);
    void removeCopy(Entry &entry);
    void forget(QObject *decision);
    void restore(const QList<RecoveryStore::Found> &copies);

    QWidget *m_window;
    PageMaker m_addPage;
    std::unique_ptr<RecoveryStore> m_store;
    QHash<const QObject *, Entry> m_entries;
    // Copies that outlive this window: not restored yet, or of pages closed
    // while they were being restored. A page's copy among them is never
    // rewritten or removed by this window.
    QSet<int> m_kept;
    int m_quietMs = 3000;
    int m_longestMs = 10000;
};

#endif // RECOVERYKEEPER_H
