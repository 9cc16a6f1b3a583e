#ifndef COMPARISON_H
#define COMPARISON_H

#include "decisionfile.h"
#include "decisionsnapshot.h"
#include "groupcomparison.h"

#include <QObject>
#include <QStringList>
#include <QVector>

class QFileSystemWatcher;
class QTimer;
class TabElement;

// The copies of the same decision that other people filled in, which a page
// is compared with: read as "Open..." reads a file, read again when their
// owner saves a new version, and remembered for the page's file so that
// reopening the decision compares again. Lives as long as its page.
class Comparison : public QObject
{
    Q_OBJECT

public:
    struct Copy
    {
        QString path; // absolute
        QString name; // the person: the file's base name, unique in the group
        // Empty when the file could be read; else why not ("missing", the
        // reason "Open..." gives).
        QString problem;
        DecisionSnapshot snapshot;
        DecisionFile::Stamp stamp;
    };

    // The page's comparison, made on first use; of() leaves it unmade.
    static Comparison *of(const TabElement *decision);
    static Comparison *ensure(TabElement *decision);

    bool isComparing() const { return !m_copies.isEmpty(); }
    const QVector<Copy> &copies() const { return m_copies; }
    // The page as a person: its file's base name, or "This page".
    QString pageName() const;
    // The people: the page with the values given, then every copy that
    // could be read, in the order they were added.
    QVector<GroupMember> members(const DecisionSnapshot &page) const;

    // Reads the files and adds those that can be compared with the page as
    // it is now; returns one line per file refused ("anna.xml: reason").
    // Files compared already are left as they are.
    QStringList add(const QStringList &paths);
    // Compares with the copies remembered for the page's file, if any:
    // those missing or refused now are kept and named, not asked about.
    void restore();
    void stop();
    // After the page was saved, maybe under a new name: called on the
    // decision's saved().
    void pageSaved();
    // Remembers the copies under the page's file, as it is named now.
    void remember() const;
    // The copies remembered for a decision file.
    static QStringList remembered(const QString &fileName);

signals:
    // A copy was added, read again or dropped.
    void changed();

private:
    explicit Comparison(TabElement *decision);
    void read(Copy *copy) const;
    void watch(const QString &path);
    void checkFiles();
    void rename();

    TabElement *m_decision;
    QVector<Copy> m_copies;
    QFileSystemWatcher *m_watcher = nullptr;
    // An editor writes a file in several steps: read it once they are done.
    QTimer *m_settle;
};

#endif // COMPARISON_H
