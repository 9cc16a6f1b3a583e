#include "recoverykeeper.h"

#include "errormessage.h"
#include "tabelement.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

namespace {

// What the restored decision takes for the state of its file.
DecisionFile::Stamp restoredStamp(const RecoveryCopy &copy)
{
    if (copy.fileStamp.isValid() || copy.fileName.isEmpty())
        return copy.fileStamp;
    // A copy that does not tell what its file was when it was opened: a
    // stamp of that file that matches none of its contents, so that saving
    // over the file asks first.
    DecisionFile::Stamp unknown;
    const QFileInfo file(copy.fileName);
    unknown.path = file.exists() ? file.canonicalFilePath() : file.absoluteFilePath();
    return unknown;
}

// Keeps a box centred on its window while both are shown. A dialog places
// itself before it knows its own size, and a window manager may still be
// placing or maximising the window when the box comes up; either would leave
// the box over the window's top-left corner.
class CentredOn : public QObject
{
public:
    CentredOn(QWidget *box, QWidget *window)
        : QObject(box)
        , m_box(box)
        , m_window(window)
    {
        box->installEventFilter(this);
        window->installEventFilter(this);
    }
    ~CentredOn() override
    {
        if (m_window)
            m_window->removeEventFilter(this);
    }

    void centre()
    {
        if (!m_window || !m_window->isVisible())
            return;
        const QRect window = m_window->frameGeometry();
        const QSize box = m_box->frameGeometry().size();
        m_box->move(window.center() - QPoint(box.width() / 2, box.height() / 2));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if ((watched == m_box && (type == QEvent::Show || type == QEvent::Resize)) ||
            (watched == m_window && (type == QEvent::Move || type == QEvent::Resize)))
            centre();
        return false;
    }

private:
    QWidget *m_box;
    QPointer<QWidget> m_window;
};

} // namespace

RecoveryKeeper::RecoveryKeeper(QWidget *window, PageMaker addPage, const QString &folder)
    : QObject(window)
    , m_window(window)
    , m_addPage(std::move(addPage))
    , m_store(std::make_unique<RecoveryStore>(folder))
{
    // Copies of a crashed session are looked for once the window is up, so
    // that the question has a window to stand on and start-up is not slowed.
    window->installEventFilter(this);
}

RecoveryKeeper::~RecoveryKeeper()
{
    m_store->removeAll(m_kept);
}

bool RecoveryKeeper::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Show) {
        m_window->removeEventFilter(this);
        QTimer::singleShot(0, this, &RecoveryKeeper::offerRecovery);
    }
    return false;
}

void RecoveryKeeper::setDelays(int quietMs, int longestMs)
{
    m_quietMs = quietMs;
    m_longestMs = longestMs;
}

void RecoveryKeeper::watch(TabElement *decision)
{
    Entry &entry = m_entries[decision];
    entry.decision = decision;
    entry.id = m_store->newId();
    entry.timer = new QTimer(this);
    entry.timer->setSingleShot(true);
    connect(entry.timer, &QTimer::timeout, decision, [this, decision] { copyNow(decision); });
    connect(decision, &TabElement::contentChanged, this, [this, decision] { schedule(decision); });
    // A decision can also lose its changes without being saved through the
    // window; its copy then goes after the same delay.
    connect(decision, &TabElement::titleLoaded, this, [this, decision] {
        const auto it = m_entries.constFind(decision);
        if (it != m_entries.constEnd() && it->hasCopy && !decision->isChanged())
            schedule(decision);
    });
    connect(decision, &TabElement::saved, this, [this, decision] { decisionSaved(decision); });
    connect(decision, &QObject::destroyed, this, &RecoveryKeeper::forget);
}

void RecoveryKeeper::schedule(TabElement *decision)
{
    const auto it = m_entries.find(decision);
    // While a file is read every new element reports a change; the end of
    // reading tells what holds.
    if (it == m_entries.end() || m_kept.contains(it->id) || decision->isLoading())
        return;
    if (!it->timer->isActive())
        it->waiting.start();
    const qint64 left = m_longestMs - it->waiting.elapsed();
    it->timer->start(int(qBound(qint64(0), left, qint64(m_quietMs))));
}

void RecoveryKeeper::copyNow(TabElement *decision)
{
    const auto it = m_entries.find(decision);
    if (it == m_entries.end() || m_kept.contains(it->id) || decision->isLoading())
        return;
    it->timer->stop();
    if (!decision->isChanged()) {
        removeCopy(*it);
        return;
    }
    bool ok = false;
    QString why;
    RecoveryCopy copy;
    copy.text = decision->xmlText(&ok, &why);
    if (!ok) {
        // A copy that could not be opened would be set aside as damaged; the
        // last one that can stays.
        qCWarning(lcRecovery).noquote()
                << "Cannot make the recovery copy of" << decision->title() << ":" << why;
        return;
    }
    copy.fileName = decision->fileName();
    copy.fileStamp = decision->fileStamp();
    copy.title = decision->title();
    copy.position = decision->tabIndex();
    // A failure is logged; the next change tries again.
    if (m_store->write(it->id, copy))
        it->hasCopy = true;
}

void RecoveryKeeper::decisionSaved(TabElement *decision)
{
    const auto it = m_entries.find(decision);
    if (it == m_entries.end())
        return;
    it->timer->stop();
    removeCopy(*it);
}

void RecoveryKeeper::keepForNextStart(TabElement *decision)
{
    const auto it = m_entries.find(decision);
    if (it == m_entries.end() || !it->hasCopy)
        return;
    it->timer->stop();
    m_kept.insert(it->id);
}

void RecoveryKeeper::removeCopy(Entry &entry)
{
    if (m_kept.contains(entry.id))
        return;
    if (entry.hasCopy)
        m_store->remove(entry.id);
    entry.hasCopy = false;
}

void RecoveryKeeper::forget(QObject *decision)
{
    const auto it = m_entries.find(decision);
    if (it == m_entries.end())
        return;
    delete it->timer;
    removeCopy(*it);
    m_entries.erase(it);
}

void RecoveryKeeper::updatePositions()
{
    for (const Entry &entry : qAsConst(m_entries)) {
        if (entry.hasCopy && entry.decision)
            schedule(entry.decision);
    }
}

void RecoveryKeeper::offerRecovery()
{
    QList<RecoveryStore::Damaged> damaged;
    const QList<RecoveryStore::Found> found = m_store->takeOver(&damaged);
    if (!found.isEmpty()) {
        QMessageBox box(QMessageBox::Question, QApplication::applicationName(),
                        tr("Palvenor was not closed properly. Restore %n decisions with unsaved changes?",
                           nullptr, found.size()),
                        QMessageBox::NoButton, m_window);
        // Which decisions, in the order their pages come back.
        QStringList names;
        for (const RecoveryStore::Found &copy : found) {
            // The box is narrow: the file's name, not its whole path.
            const QString file = QFileInfo(copy.copy.fileName).fileName();
            if (file.isEmpty())
                names << copy.copy.title;
            else if (copy.copy.title.isEmpty())
                names << file;
            else
                names << tr("%1 (%2)").arg(copy.copy.title, file);
        }
        box.setDetailedText(names.join(QLatin1Char('\n')));
        // Standard buttons with the texts of this question. Neither can be
        // taken by Escape: the copies are kept or dropped only on purpose.
        QPushButton *restoreButton = box.addButton(QMessageBox::Yes);
        restoreButton->setText(tr("Restore"));
        QPushButton *discardButton = box.addButton(QMessageBox::Discard);
        discardButton->setText(tr("Discard"));
        box.setDefaultButton(restoreButton);
        new CentredOn(&box, m_window);
        QPointer<RecoveryKeeper> alive(this);
        box.exec();
        if (!alive)
            return;
        if (box.clickedButton() == discardButton) {
            for (const RecoveryStore::Found &copy : found)
                m_store->remove(copy.id);
        } else {
            restore(found);
        }
    }
    if (!damaged.isEmpty()) {
        // Named by folder, so that each name reads as one.
        QMap<QString, QStringList> namesByFolder;
        for (const RecoveryStore::Damaged &copy : qAsConst(damaged)) {
            const QFileInfo file(copy.movedTo + RecoveryCopy::textSuffix());
            namesByFolder[QDir::toNativeSeparators(file.path())] << file.fileName();
        }
        QString text = tr("These recovery copies could not be read and were set aside:");
        for (auto it = namesByFolder.cbegin(); it != namesByFolder.cend(); ++it)
            text += QStringLiteral("\n\n") + tr("In %1:").arg(it.key()) + QLatin1Char('\n') +
                    it.value().join(QLatin1Char('\n'));
        ErrorMessage::show(m_window, text);
    }
}

void RecoveryKeeper::restore(const QList<RecoveryStore::Found> &copies)
{
    // Each copy is kept until its page takes it over: reading a copy lets
    // the window be closed, and what was not restored then is offered again
    // at the next start.
    for (const RecoveryStore::Found &found : copies)
        m_kept.insert(found.id);
    QPointer<RecoveryKeeper> self(this);
    for (const RecoveryStore::Found &found : copies) {
        if (!m_window->isVisible())
            return;
        TabElement *decision = m_addPage();
        QPointer<TabElement> alive(decision);
        // The page's decision takes over the copy it comes from, before it is
        // read, so that closing the page while it is read keeps the copy.
        const auto it = m_entries.find(decision);
        if (it != m_entries.end()) {
            m_kept.remove(found.id);
            it->id = found.id;
            it->hasCopy = true;
        }
        decision->fromXML(found.copy.text);
        if (!self)
            return;
        // The page may have been closed while the copy was read.
        const auto read = m_entries.constFind(decision);
        if (!alive || read == m_entries.constEnd() || m_kept.contains(read->id))
            continue;
        decision->setTitle(found.copy.title);
        decision->setFileName(found.copy.fileName);
        decision->setFileStamp(restoredStamp(found.copy));
        decision->setChanged(true);
    }
}
