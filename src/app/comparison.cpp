#include "comparison.h"

#include "decisionreader.h"
#include "groupcomparison.h"
#include "tabelement.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QSet>
#include <QSettings>
#include <QTimer>
#include <QUrl>

namespace {

// Under this group, one key per decision file: its full path, escaped so
// that its slashes make no subgroups.
const char ComparisonsGroup[] = "Palvenor/comparisons/";

// Long enough for an editor's write, rename and touch to be over.
constexpr int SettleMs = 150;

QSettings openSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                     QCoreApplication::applicationName());
}

QString keyOf(const QString &fileName)
{
    return QLatin1String(ComparisonsGroup) +
            QString::fromLatin1(QUrl::toPercentEncoding(QFileInfo(fileName).absoluteFilePath()));
}

} // namespace

Comparison::Comparison(TabElement *decision)
    : QObject(decision)
    , m_decision(decision)
    , m_settle(new QTimer(this))
{
    setObjectName(QStringLiteral("comparison"));
    m_settle->setSingleShot(true);
    m_settle->setInterval(SettleMs);
    connect(m_settle, &QTimer::timeout, this, &Comparison::checkFiles);
    connect(decision, &TabElement::saved, this, &Comparison::pageSaved);
}

Comparison *Comparison::of(const TabElement *decision)
{
    return decision
            ? decision->findChild<Comparison *>(QStringLiteral("comparison"), Qt::FindDirectChildrenOnly)
            : nullptr;
}

Comparison *Comparison::ensure(TabElement *decision)
{
    Comparison *comparison = of(decision);
    return comparison ? comparison : new Comparison(decision);
}

QString Comparison::pageName() const
{
    return groupMemberName(m_decision->fileName());
}

QVector<GroupMember> Comparison::members(const DecisionSnapshot &page) const
{
    QVector<GroupMember> people;
    people.reserve(m_copies.size() + 1);
    people.append({pageName(), m_decision->fileName(), page});
    for (const Copy &copy : m_copies) {
        if (copy.problem.isEmpty())
            people.append({copy.name, copy.path, copy.snapshot});
    }
    return people;
}

void Comparison::read(Copy *copy) const
{
    QString text;
    copy->problem.clear();
    copy->snapshot = DecisionSnapshot();
    // What the file was, also when it cannot be read: it is read again once
    // it changes.
    copy->stamp = DecisionFile::stampOf(copy->path);
    if (!QFileInfo::exists(copy->path)) {
        copy->problem = tr("The file is missing.");
        return;
    }
    if (!DecisionFile::read(copy->path, &text, &copy->problem, &copy->stamp) ||
        !DecisionReader::snapshot(text, &copy->snapshot, &copy->problem)) {
        copy->snapshot = DecisionSnapshot();
        if (copy->problem.isEmpty())
            copy->problem = tr("The file could not be read.");
    }
}

QStringList Comparison::add(const QStringList &paths)
{
    QStringList refused;
    const DecisionSnapshot page = m_decision->snapshot(TabElement::WithoutDescriptions);
    const QString own = m_decision->fileName().isEmpty()
            ? QString()
            : QFileInfo(m_decision->fileName()).absoluteFilePath();
    bool added = false;
    for (const QString &path : paths) {
        Copy copy;
        copy.path = QFileInfo(path).absoluteFilePath();
        const QString file = QFileInfo(path).fileName();
        if (copy.path == own) {
            refused << tr("%1: this is the page's own file.").arg(file);
            continue;
        }
        const bool known = std::any_of(m_copies.cbegin(), m_copies.cend(),
                                       [&copy](const Copy &each) { return each.path == copy.path; });
        if (known)
            continue;
        read(&copy);
        if (copy.problem.isEmpty())
            copy.problem = groupRefusal(page, copy.snapshot);
        if (!copy.problem.isEmpty()) {
            refused << tr("%1: %2").arg(file, copy.problem);
            continue;
        }
        m_copies << copy;
        watch(copy.path);
        added = true;
    }
    if (added) {
        rename();
        remember();
        emit changed();
    }
    return refused;
}

void Comparison::restore()
{
    const QStringList paths = remembered(m_decision->fileName());
    if (paths.isEmpty())
        return;
    m_copies.clear();
    for (const QString &path : paths) {
        Copy copy;
        copy.path = path;
        // Whether it still fits the page is the analysis's to say: it is
        // named in the dock with the rest.
        read(&copy);
        m_copies << copy;
        watch(path);
    }
    rename();
    emit changed();
}

void Comparison::stop()
{
    if (m_copies.isEmpty())
        return;
    m_copies.clear();
    delete m_watcher;
    m_watcher = nullptr;
    m_settle->stop();
    remember();
    emit changed();
}

void Comparison::pageSaved()
{
    if (m_copies.isEmpty())
        return;
    // Saved under another name: the page is named after it, and the copies
    // are remembered for it.
    rename();
    remember();
    emit changed();
}

void Comparison::remember() const
{
    if (m_decision->fileName().isEmpty())
        return;
    QSettings settings = openSettings();
    const QString key = keyOf(m_decision->fileName());
    if (m_copies.isEmpty()) {
        settings.remove(key);
        return;
    }
    QStringList paths;
    for (const Copy &copy : m_copies)
        paths << copy.path;
    settings.setValue(key, paths);
}

QStringList Comparison::remembered(const QString &fileName)
{
    if (fileName.isEmpty())
        return {};
    return openSettings().value(keyOf(fileName)).toStringList();
}

void Comparison::watch(const QString &path)
{
    // Made for the first copy: each watcher holds a handle of the system's,
    // and most pages never compare.
    if (!m_watcher) {
        m_watcher = new QFileSystemWatcher(this);
        connect(m_watcher, &QFileSystemWatcher::fileChanged, m_settle, qOverload<>(&QTimer::start));
        // A file replaced by renaming another over it, or one that comes
        // back, shows only as a change of its folder.
        connect(m_watcher, &QFileSystemWatcher::directoryChanged, m_settle, qOverload<>(&QTimer::start));
    }
    // A file that is missing cannot be watched, its folder can.
    if (QFileInfo::exists(path) && !m_watcher->files().contains(path))
        m_watcher->addPath(path);
    const QString folder = QFileInfo(path).absolutePath();
    if (QFileInfo::exists(folder) && !m_watcher->directories().contains(folder))
        m_watcher->addPath(folder);
}

void Comparison::checkFiles()
{
    bool reread = false;
    for (Copy &copy : m_copies) {
        // An editor that saves by renaming a new file over the old one
        // leaves the watcher without the path: it is watched again.
        watch(copy.path);
        if (DecisionFile::stampOf(copy.path) == copy.stamp)
            continue;
        read(&copy);
        reread = true;
    }
    if (reread)
        emit changed();
}

void Comparison::rename()
{
    // Two people's files may share a name in different folders: the later
    // one is numbered, as is one named as the page.
    QSet<QString> taken {pageName()};
    for (Copy &copy : m_copies) {
        const QString base = groupMemberName(copy.path);
        QString name = base;
        for (int n = 2; taken.contains(name); ++n)
            name = QStringLiteral("%1 (%2)").arg(base).arg(n);
        taken.insert(name);
        copy.name = name;
    }
}
