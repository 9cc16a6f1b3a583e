#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "aboutdialog.h"
#include "analysisreport.h"
#include "clipboardtable.h"
#include "comparison.h"
#include "contrast.h"
#include "decisionfile.h"
#include "decisionreader.h"
#include "errormessage.h"
#include "liveanalysis.h"
#include "newdialog.h"
#include "pageexports.h"
#include "recoverykeeper.h"
#include "startup.h"
#include "tabelement.h"
#include "titleeditor.h"
#include "tooltiptext.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QStyle>
#include <QTabBar>
#include <QTimer>
#include <QUndoGroup>
#include <QUndoStack>

namespace {

const char GeometryKey[] = "Palvenor/mainwindow/geometry";
const char StateKey[] = "Palvenor/mainwindow/state";
// How long a notice such as "Removed option ..." stays in the status bar.
constexpr int NoticeTimeoutMs = 6000;

// The window's size and place while it runs, kept for the next start
// should this session not end by quitting; a normal quit removes them.
const char RunningGeometryKey[] = "Palvenor/recovery/geometry";
const char RunningStateKey[] = "Palvenor/recovery/state";
// How long the window rests before its size and place are kept.
constexpr int KeepGeometryDelayMs = 500;

QSettings openSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                     QCoreApplication::applicationName());
}

TabElement *decisionOf(QWidget *page)
{
    if (auto *scrollArea = qobject_cast<QScrollArea *>(page))
        return qobject_cast<TabElement *>(scrollArea->widget());
    return nullptr;
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::MainWindow)
{
    ui->setupUi(this);
    // Names the tool bar in the window's context menu, which lists it.
    ui->mainToolBar->setWindowTitle(tr("Tool bar"));
    connect(ui->actionExit, &QAction::triggered, this, &MainWindow::close);
    // Copies every decision with unsaved changes, and offers the copies of
    // a session that crashed once the window is shown. Made after the pages'
    // tab widget, so that it outlives the pages when the window goes.
    m_recovery = new RecoveryKeeper(this, [this] { return addDecisionPage(tr("Loading...")); });
    // The Analysis dock must exist before the saved state is restored.
    m_analysis = new LiveAnalysis(this, ui->tabWidget);
    m_exports = new PageExports(this);

    loadSettings();
    connect(qApp, &QCoreApplication::aboutToQuit, this, &MainWindow::writeSettings);
    m_keepGeometry = new QTimer(this);
    m_keepGeometry->setSingleShot(true);
    m_keepGeometry->setInterval(KeepGeometryDelayMs);
    connect(m_keepGeometry, &QTimer::timeout, this, &MainWindow::keepRunningGeometry);

    connect(ui->actionAbout, &QAction::triggered, this, &MainWindow::showAboutDialog);
    connect(ui->actionNew, &QAction::triggered, this, &MainWindow::newDecision);
    connect(ui->actionMake_decision, &QAction::triggered, this, &MainWindow::makeDecision);
    connect(ui->actionSave_as, &QAction::triggered, this, &MainWindow::saveToNewFile);
    connect(ui->actionOpen, &QAction::triggered, this, &MainWindow::open);
    connect(ui->actionSave, &QAction::triggered, this, &MainWindow::save);
    connect(ui->tabWidget, &QTabWidget::tabCloseRequested, this, &MainWindow::closeTab);
    // Pages move when the user drags a tab; each decision reports its
    // captions with the index of the page that shows it.
    connect(ui->tabWidget->tabBar(), &QTabBar::tabMoved, this, &MainWindow::updateTabIndexes);
    connect(ui->tabWidget->tabBar(), &QTabBar::tabMoved, m_recovery, &RecoveryKeeper::updatePositions);
    ui->tabWidget->tabBar()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->tabWidget->tabBar(), &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        QTabBar *tabs = ui->tabWidget->tabBar();
        const int index = tabs->tabAt(pos);
        if (index >= 0)
            showPageMenu(index, tabs->mapToGlobal(pos));
    });
    ui->tabWidget->setAccessibleName(tr("Decisions"));
    // Labels lose their middle only when the tabs do not fit side by side;
    // the tooltip has the whole title.
    ui->tabWidget->setElideMode(Qt::ElideMiddle);
    ui->tabWidget->tabBar()->setElideMode(Qt::ElideMiddle);
    // The decision's own title is renamed in place, on its tab.
    m_pageTitleEditor = new TitleEditor(ui->tabWidget->tabBar(), [this] {
        const int index = ui->tabWidget->indexOf(m_renamedPage);
        return index < 0 ? QRect() : ui->tabWidget->tabBar()->tabRect(index);
    });
    connect(m_pageTitleEditor, &TitleEditor::renamed, this, [this](const QString &, const QString &to) {
        if (TabElement *decision = decisionOf(m_renamedPage))
            decision->rename(to);
    });
    connect(ui->tabWidget, &QTabWidget::tabBarDoubleClicked, this, &MainWindow::renameDecision);
    connect(ui->tabWidget->tabBar(), &QTabBar::tabMoved, m_pageTitleEditor, &TitleEditor::place);
    createEmptyHint();

    auto *notice = new QLabel(this);
    notice->setTextFormat(Qt::RichText);
    notice->setText(noticeHtml());
    notice->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    notice->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    notice->setOpenExternalLinks(true);
    notice->setObjectName(QStringLiteral("notice_label"));
    Contrast::keepLinksLegible(notice);
    ui->statusBar->addWidget(notice, 0);

    createUndoActions();
}

MainWindow::~MainWindow()
{
    // A window that goes away normally leaves nothing for a crashed start.
    forgetRunningGeometry();
    // The pages die in the base class's destructor, after this object.
    delete m_analysis;
    ui->tabWidget->tabBar()->disconnect(this);
    ui->tabWidget->disconnect(this);
    delete ui;
}

void MainWindow::createUndoActions()
{
    // Undo and redo act on the decision of the current page. They belong to
    // the window, not to its menus, so that their keys work anywhere in it.
    m_undoGroup = new QUndoGroup(this);
    QAction *undo = m_undoGroup->createUndoAction(this);
    undo->setObjectName(QStringLiteral("actionUndo"));
    undo->setShortcuts(TabElement::undoKeys());
    addAction(undo);
    QAction *redo = m_undoGroup->createRedoAction(this);
    redo->setObjectName(QStringLiteral("actionRedo"));
    redo->setShortcuts(TabElement::redoKeys());
    addAction(redo);
    connect(ui->tabWidget, &QTabWidget::currentChanged, this, &MainWindow::followCurrentUndoStack);
}

void MainWindow::followCurrentUndoStack()
{
    TabElement *decision = currentDecision();
    m_undoGroup->setActiveStack(decision ? decision->undoStack() : nullptr);
}

void MainWindow::loadSettings()
{
    QSettings settings = openSettings();
    // Missing or unreadable values are refused by the restore calls and leave
    // the window as the form built it. After a session that crashed, the
    // window comes back as that session last had it, not as the one before
    // left it when it quit.
    const bool crashed = settings.contains(QLatin1String(RunningGeometryKey));
    restoreGeometry(settings.value(QLatin1String(crashed ? RunningGeometryKey : GeometryKey)).toByteArray());
    restoreState(settings.value(QLatin1String(crashed ? RunningStateKey : StateKey)).toByteArray(), 0);
}

void MainWindow::keepRunningGeometry()
{
    if (!isVisible())
        return;
    QSettings settings = openSettings();
    settings.setValue(QLatin1String(RunningGeometryKey), saveGeometry());
    settings.setValue(QLatin1String(RunningStateKey), saveState(0));
}

void MainWindow::forgetRunningGeometry()
{
    if (m_keepGeometry)
        m_keepGeometry->stop();
    QSettings settings = openSettings();
    if (!settings.contains(QLatin1String(RunningGeometryKey)))
        return;
    settings.remove(QLatin1String(RunningGeometryKey));
    settings.remove(QLatin1String(RunningStateKey));
}

bool MainWindow::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowStateChange:
        // Kept once the window rests: a drag moves it many times.
        if (m_keepGeometry && isVisible())
            m_keepGeometry->start();
        break;
    default:
        break;
    }
    return QMainWindow::event(event);
}

void MainWindow::setVisible(bool visible)
{
    if (visible && !isVisible())
        fitIntoScreen();
    QMainWindow::setVisible(visible);
}

void MainWindow::fitIntoScreen()
{
    // A maximised or full-screen window takes its screen's size anyway.
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    // The window's frame is known only once it has been shown; until then
    // the style's title bar and border stand in for it.
    const QRect inner = geometry();
    QRect frame = frameGeometry();
    QMargins margins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                     frame.bottom() - inner.bottom());
    if (margins.isNull()) {
        const int border = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, this);
        margins = QMargins(border, style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this), border,
                           border);
    }
    frame = inner.marginsAdded(margins);

    // A size saved on a bigger screen, or the form's own size on a small or
    // scaled one, is cut to the screen; a position saved on a screen that is
    // gone comes back onto the main one.
    QScreen *screen = QGuiApplication::screenAt(frame.center());
    const bool lost = !screen;
    if (lost)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QSize fitted = frame.size().boundedTo(available.size());
    if (!lost && fitted == frame.size())
        return;
    frame.setSize(fitted);
    frame.moveLeft(
            qBound(available.left(), frame.left(), available.left() + available.width() - frame.width()));
    frame.moveTop(
            qBound(available.top(), frame.top(), available.top() + available.height() - frame.height()));
    setGeometry(frame.marginsRemoved(margins));
}

void MainWindow::writeSettings()
{
    forgetRunningGeometry();
    QSettings settings = openSettings();
    settings.setValue(QLatin1String(GeometryKey), saveGeometry());
    settings.setValue(QLatin1String(StateKey), saveState(0));
}

void MainWindow::showAboutDialog()
{
    auto *dialog = new AboutDialog(this);
    dialog->show();
}

void MainWindow::newDecision()
{
    auto *dialog = new NewDialog(this);
    connect(dialog, &NewDialog::createdNewNmae, this, &MainWindow::createNewDecision);
    dialog->show();
}

TabElement *MainWindow::currentDecision() const
{
    return decisionOf(ui->tabWidget->currentWidget());
}

TabElement *MainWindow::decisionAt(int index) const
{
    return decisionOf(ui->tabWidget->widget(index));
}

int MainWindow::pageIndexOf(const TabElement *decision) const
{
    for (int i = 0; i < ui->tabWidget->count(); ++i) {
        if (decisionAt(i) == decision)
            return i;
    }
    return -1;
}

void MainWindow::updateTabIndexes()
{
    for (int i = 0; i < ui->tabWidget->count(); ++i) {
        if (TabElement *decision = decisionAt(i))
            decision->setTabIndex(i);
    }
}

TabElement *MainWindow::addDecisionPage(const QString &title)
{
    auto *page = new QScrollArea(ui->tabWidget);
    auto *decision = new TabElement;
    page->setWidget(decision);
    decision->setTitle(title);
    // In the group before the page can become current: the group forgets
    // only its own stacks when they go.
    m_undoGroup->addStack(decision->undoStack());
    connect(decision, &TabElement::statusMessage, this,
            [this](const QString &text) { ui->statusBar->showMessage(text, NoticeTimeoutMs); });
    page->setAccessibleName(decision->title());
    // Labelled with the stored title, which is what later captions show too.
    const int index = ui->tabWidget->addTab(page, QString());
    setPageLabel(index, decision->title(), decision->title());
    ui->tabWidget->setCurrentIndex(index);
    followCurrentUndoStack();
    decision->setTabIndex(index);
    connect(decision, &TabElement::titleLoaded, this, &MainWindow::titleLoaded);
    m_recovery->watch(decision);
    watchPageMenu(page, decision);
    return decision;
}

void MainWindow::setPageLabel(int index, const QString &caption, const QString &title)
{
    // The whole caption: the tab bar shortens it in the middle only when the
    // tabs do not fit. A tab takes "&" for the mark of a shortcut key:
    // doubled, it shows as typed.
    QString label = caption;
    label.replace(QLatin1Char('&'), QLatin1String("&&"));
    ui->tabWidget->setTabText(index, label);
    ui->tabWidget->setTabToolTip(index, toolTipText(title));
}

void MainWindow::createNewDecision(QString p_Name)
{
    QString title = p_Name;
    // The dialog's default name, in English or in the dialog's language,
    // stands for no name at all.
    if (title.isEmpty() || title == QLatin1String("New decision") ||
        title == QCoreApplication::translate("NewDialog", "New decision"))
        title = tr("New decision %1").arg(ui->tabWidget->count() + 1);
    addDecisionPage(title);
}

void MainWindow::titleLoaded(QString p_Caption, int p_Index)
{
    int index = p_Index;
    QString title = p_Caption;
    // The reported index can be out of date when pages moved: the page that
    // holds the reporting decision is the one to relabel.
    if (auto *decision = qobject_cast<TabElement *>(sender())) {
        index = pageIndexOf(decision);
        if (index >= 0) {
            decision->setTabIndex(index);
            // A screen reader names the page by the decision's title, which a
            // file that was read may have changed.
            ui->tabWidget->widget(index)->setAccessibleName(decision->title());
        }
        title = decision->title();
    }
    if (index >= 0 && index < ui->tabWidget->count())
        setPageLabel(index, p_Caption, title);
}

void MainWindow::makeDecision()
{
    if (auto *page = qobject_cast<QScrollArea *>(ui->tabWidget->currentWidget())) {
        if (auto *decision = qobject_cast<TabElement *>(page->widget()))
            decision->makeDecision();
        return;
    }
    showError(tr("Please create new file first!"));
}

bool MainWindow::save()
{
    return saveDecision(currentDecision());
}

bool MainWindow::saveToNewFile()
{
    return saveDecisionToNewFile(currentDecision());
}

bool MainWindow::saveToFile(QString p_File)
{
    return saveDecisionToFile(currentDecision(), p_File);
}

bool MainWindow::saveDecision(TabElement *decision)
{
    if (!decision)
        return false;
    if (decision->fileName().isEmpty())
        return saveDecisionToNewFile(decision);
    return saveDecisionToFile(decision, decision->fileName());
}

bool MainWindow::saveDecisionToNewFile(TabElement *decision)
{
    if (!decision)
        return false;
    QPointer<TabElement> guard(decision);
    // A name typed without a suffix gets ".xml", or the filter of the open
    // dialog would hide the file.
    QFileDialog dialog(this, tr("Save file"), QString(), tr("XML (*.xml)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("xml"));
    PageExports::suggestFileFor(dialog, decision, QStringLiteral("xml"));
    if (dialog.exec() != QDialog::Accepted || !guard)
        return false;
    const QString fileName = dialog.selectedFiles().value(0);
    if (fileName.isEmpty())
        return false;
    return saveDecisionToFile(decision, fileName);
}

bool MainWindow::saveDecisionToFile(TabElement *decision, const QString &fileName)
{
    if (!decision)
        return false;
    // A decision that is still being read would be stored half-built.
    if (decision->isLoading())
        return false;
    QPointer<TabElement> guard(decision);
    if (!confirmOverwrite(decision, fileName) || !guard)
        return false;

    const bool wasChanged = decision->isChanged();
    bool written = false;
    QString error;
    const QString text = decision->toXML(&written, &error);
    DecisionFile::Stamp stamp;
    if (written)
        written = DecisionFile::write(fileName, text, &error, &stamp);
    if (!written) {
        // Nothing was stored, so the changes are still unsaved.
        if (wasChanged)
            decision->setChanged(true);
        showError(tr("Can not save to file %1").arg(fileName), error);
        return false;
    }
    // The recovery copy and the group comparison follow the decision's
    // saved() signal.
    decision->markSaved(fileName, stamp);
    return true;
}

bool MainWindow::confirmOverwrite(TabElement *decision, const QString &fileName)
{
    // Only the file this decision last read or wrote is checked: for any
    // other file that exists the save dialog has asked already.
    const DecisionFile::Stamp known = decision->fileStamp();
    const QFileInfo target(fileName);
    if (!known.isValid() || !target.exists() || target.canonicalFilePath() != known.path)
        return true;
    if (DecisionFile::stampOf(fileName) == known)
        return true;
    // Another page or another program wrote the file after this decision
    // last read or wrote it.
    QMessageBox question(QMessageBox::Warning, tr("Save file"),
                         tr("The file %1 was changed since it was opened. Overwrite it?").arg(fileName),
                         QMessageBox::Yes | QMessageBox::No, this);
    question.setDefaultButton(QMessageBox::No);
    // The name as it is, even where it looks like markup.
    question.setTextFormat(Qt::PlainText);
    return question.exec() == QMessageBox::Yes;
}

void MainWindow::showError(const QString &text, const QString &reason)
{
    ErrorMessage::show(this, text, ErrorMessage::sentence(reason));
}

void MainWindow::open()
{
    const QString fileName =
            QFileDialog::getOpenFileName(this, tr("Open file"), QString(), tr("XML (*.xml)"));
    if (!fileName.isEmpty())
        openFile(fileName);
}

void MainWindow::openFile(QString p_FileName)
{
    // Refuse what cannot be a decision file before building anything, so
    // that it cannot take the other open decisions down with it.
    QString text;
    QString reason;
    DecisionFile::Stamp stamp;
    if (!DecisionFile::read(p_FileName, &text, &reason, &stamp)) {
        showError(tr("Can not open file %1").arg(p_FileName), reason);
        return;
    }
    DecisionReader reader(text);
    text.clear();
    if (reader.limitPassed() != DecisionFile::Limit::None) {
        showError(tr("Can not open file %1").arg(p_FileName), reader.limitReason());
        return;
    }

    TabElement *decision = addDecisionPage(tr("Loading..."));
    QPointer<QWidget> page = ui->tabWidget->currentWidget();
    QPointer<TabElement> guard(decision);
    // Empty until the file names a title.
    decision->setTitle(QString());
    decision->readDecision(reader);
    // The page may have been closed while the file was read.
    if (!guard || !page || ui->tabWidget->indexOf(page) < 0)
        return;

    if (decision->title().isEmpty()) {
        // Damaged, empty or not a decision: the page still needs a name.
        const QFileInfo info(p_FileName);
        decision->setTitle(info.completeBaseName().isEmpty() ? info.fileName() : info.completeBaseName());
        decision->setChanged(false);
    }
    // Without a file name "Save" asks for a new file instead of overwriting
    // the original with the part that could be read, or with a decision in
    // place of a file of another kind.
    if (decision->hasLoadError()) {
        showError(tr("The file %1 is damaged or not a decision file (%2). "
                     "What could be read is shown; save it under a new name.")
                          .arg(p_FileName, decision->loadError()));
        return;
    }
    if (!decision->foundDecision()) {
        showError(tr("The file %1 is not a decision file. "
                     "An empty decision is shown; save it under a new name.")
                          .arg(p_FileName));
        return;
    }
    decision->setFileName(p_FileName);
    decision->setFileStamp(stamp);
    // The copies it was compared with when it was last open.
    if (!Comparison::remembered(p_FileName).isEmpty())
        Comparison::ensure(decision)->restore();
}

bool MainWindow::closeTab(int p_Index)
{
    QPointer<QWidget> page = ui->tabWidget->widget(p_Index);
    QPointer<QWidget> previous = ui->tabWidget->currentWidget();
    if (TabElement *decision = decisionOf(page)) {
        if (decision->isLoading()) {
            // Nothing of the user's is lost: the file on disk is unchanged,
            // and a decision read from its recovery copy leaves that copy
            // for the next start.
            m_recovery->keepForNextStart(decision);
            decision->cancelLoading();
        } else if (decision->isChanged()) {
            // The question is about this page: show it.
            ui->tabWidget->setCurrentWidget(page);
            QMessageBox question(
                    QMessageBox::Question, tr("Project changed"),
                    tr("Do you want to save changes in %1?").arg(AnalysisReport::isolated(decision->title())),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
            // The title as typed, even where it looks like markup.
            question.setTextFormat(Qt::PlainText);
            const int answer = question.exec();
            if (answer == QMessageBox::Cancel || (answer == QMessageBox::Yes && !saveDecision(decision))) {
                returnToPage(previous);
                return false;
            }
        }
    }
    if (!page)
        return true;
    const int index = ui->tabWidget->indexOf(page);
    page->deleteLater();
    ui->tabWidget->removeTab(index);
    updateTabIndexes();
    // A title being renamed on a tab that moved, or went, follows it.
    m_pageTitleEditor->place();
    if (previous != page)
        returnToPage(previous);
    return true;
}

void MainWindow::returnToPage(QWidget *page)
{
    // Back to the page the user was on, after the question showed another.
    if (page && ui->tabWidget->indexOf(page) >= 0)
        ui->tabWidget->setCurrentWidget(page);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    bool keepOpen = false;
    int position = 0;
    while (position < ui->tabWidget->count()) {
        if (!closeTab(position)) {
            keepOpen = true;
            ++position;
        }
    }
    if (keepOpen)
        event->ignore();
    else
        event->accept();
}

void MainWindow::watchPageMenu(QWidget *page, TabElement *decision)
{
    // Controls with menus of their own (the description fields, the scroll
    // bars) take the request; everything else passes it up to these.
    page->installEventFilter(this);
    if (auto *scrollArea = qobject_cast<QScrollArea *>(page))
        scrollArea->viewport()->installEventFilter(this);
    decision->installEventFilter(this);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->tabWidget && event->type() == QEvent::Resize && m_emptyHint) {
        updateEmptyHint();
        return QMainWindow::eventFilter(watched, event);
    }
    if (event->type() != QEvent::ContextMenu || !watched->isWidgetType())
        return QMainWindow::eventFilter(watched, event);
    for (auto *widget = static_cast<QWidget *>(watched); widget; widget = widget->parentWidget()) {
        const int index = ui->tabWidget->indexOf(widget);
        if (index >= 0) {
            showPageMenu(index, static_cast<QContextMenuEvent *>(event)->globalPos());
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::showPageMenu(int index, const QPoint &globalPos)
{
    QPointer<QWidget> page = ui->tabWidget->widget(index);
    TabElement *decision = decisionAt(index);
    if (!decision)
        return;

    QMenu menu(this);
    menu.setObjectName(QStringLiteral("pageMenu"));
    QAction *copy = menu.addAction(tr("Copy table"));
    QAction *csv = menu.addAction(tr("Export CSV..."));
    QAction *pdf = menu.addAction(tr("Export PDF report..."));
    QAction *print = menu.addAction(tr("Print..."));
    // Half a decision is no record of it.
    for (QAction *action : {copy, csv, pdf, print})
        action->setEnabled(!decision->isLoading());
    menu.addSeparator();
    QAction *analysis = menu.addAction(tr("Show analysis"));
    analysis->setEnabled(findChild<QDockWidget *>(QStringLiteral("analysisDock")) != nullptr);
    QAction *compare = menu.addAction(tr("Compare with others' copies..."));
    compare->setEnabled(!decision->isLoading());
    QAction *stopComparing = nullptr;
    if (Comparison *comparison = Comparison::of(decision); comparison && comparison->isComparing())
        stopComparing = menu.addAction(tr("Stop comparing"));
    menu.addSeparator();
    QAction *rename = menu.addAction(tr("Rename decision..."));
    rename->setEnabled(!decision->isLoading());
    QAction *save = menu.addAction(ui->actionSave->icon(), tr("Save"));
    QAction *saveAs = menu.addAction(ui->actionSave_as->icon(), tr("Save as..."));
    QAction *close = menu.addAction(tr("Close"));
    // The page's own history, also when it is not the current page.
    menu.addSeparator();
    QAction *undo = decision->undoStack()->createUndoAction(&menu, tr("Undo"));
    undo->setShortcuts(TabElement::undoKeys());
    menu.addAction(undo);
    QAction *redo = decision->undoStack()->createRedoAction(&menu, tr("Redo"));
    redo->setShortcuts(TabElement::redoKeys());
    menu.addAction(redo);

    QAction *chosen = menu.exec(globalPos);
    // The page may have been closed while the menu was open.
    decision = decisionOf(page);
    if (!chosen || !decision)
        return;
    if (chosen == copy)
        copyTable(decision);
    else if (chosen == csv)
        m_exports->exportCsv(decision);
    else if (chosen == pdf)
        m_exports->exportPdf(decision);
    else if (chosen == print)
        m_exports->printReport(decision);
    else if (chosen == analysis)
        showAnalysis(ui->tabWidget->indexOf(page));
    else if (chosen == compare)
        compareWithCopies(decision);
    else if (chosen == stopComparing)
        Comparison::ensure(decision)->stop();
    else if (chosen == rename)
        // Once the menu has handed the focus back, which the field takes.
        QMetaObject::invokeMethod(
                this, [this, page] { renameDecision(ui->tabWidget->indexOf(page)); }, Qt::QueuedConnection);
    else if (chosen == save)
        saveDecision(decision);
    else if (chosen == saveAs)
        saveDecisionToNewFile(decision);
    else if (chosen == close)
        closeTab(ui->tabWidget->indexOf(page));
}

void MainWindow::compareWithCopies(TabElement *decision)
{
    QPointer<TabElement> guard(decision);
    QFileDialog dialog(this, tr("Compare with others' copies"), QString(), tr("XML (*.xml)"));
    dialog.setObjectName(QStringLiteral("compareDialog"));
    dialog.setFileMode(QFileDialog::ExistingFiles);
    // The copies usually come back beside the page's own file.
    if (!decision->fileName().isEmpty())
        dialog.setDirectory(QFileInfo(decision->fileName()).absolutePath());
    if (dialog.exec() != QDialog::Accepted || !guard || decision->isLoading())
        return;
    const QStringList refused = Comparison::ensure(decision)->add(dialog.selectedFiles());
    if (refused.isEmpty()) {
        // The people are shown in the dock.
        showAnalysis(pageIndexOf(decision));
        return;
    }
    ErrorMessage::show(this, tr("These files can not be compared with %1:").arg(decision->title()),
                       refused.join(QLatin1Char('\n')));
    if (guard && Comparison::ensure(decision)->isComparing())
        showAnalysis(pageIndexOf(decision));
}

void MainWindow::copyTable(TabElement *decision)
{
    QGuiApplication::clipboard()->setMimeData(ClipboardTable::mimeData(decision->snapshot()));
}

void MainWindow::showAnalysis(int index)
{
    // The dock follows the current page.
    ui->tabWidget->setCurrentIndex(index);
    if (auto *dock = findChild<QDockWidget *>(QStringLiteral("analysisDock"))) {
        dock->show();
        dock->raise();
    }
}

void MainWindow::renameDecision(int index)
{
    TabElement *decision = decisionAt(index);
    if (!decision || decision->isLoading())
        return;
    if (m_pageTitleEditor->isEditing() && m_renamedPage != ui->tabWidget->widget(index))
        return;
    m_renamedPage = ui->tabWidget->widget(index);
    m_pageTitleEditor->edit(decision->title());
}

void MainWindow::createEmptyHint()
{
    // While no page is open the window says how to begin. A child of the
    // tab widget, over its empty page area; it never takes the mouse.
    m_emptyHint = new QLabel(ui->tabWidget);
    m_emptyHint->setObjectName(QStringLiteral("empty_hint"));
    m_emptyHint->setAlignment(Qt::AlignCenter);
    m_emptyHint->setWordWrap(true);
    m_emptyHint->setTextFormat(Qt::PlainText);
    m_emptyHint->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_emptyHint->setForegroundRole(QPalette::WindowText);
    m_emptyHint->setMargin(m_emptyHint->fontMetrics().height());
    // The commands' own names and keys, as the menus show them.
    const auto name = [](const QAction *action) {
        QString text = action->text();
        text.remove(QLatin1Char('&'));
        if (text.endsWith(QLatin1String("...")))
            text.chop(3);
        else if (text.endsWith(QChar(0x2026)))
            text.chop(1);
        return text;
    };
    const auto key = [](const QAction *action) {
        return action->shortcut().toString(QKeySequence::NativeText);
    };
    QString begin =
            tr("Begin a decision with %1 (%2), or open one with %3 (%4).")
                    .arg(name(ui->actionNew), key(ui->actionNew), name(ui->actionOpen), key(ui->actionOpen));
    // A key stays on the line of its command.
    for (const QAction *action : {ui->actionNew, ui->actionOpen})
        begin.replace(QLatin1String(" (") + key(action), QChar(0x00A0) + QLatin1String("(") + key(action));
    m_emptyHint->setText(begin + QLatin1Char('\n') + tr("Right-click a page for export, print and undo."));
    ui->tabWidget->installEventFilter(this);
    connect(ui->tabWidget, &QTabWidget::currentChanged, this, &MainWindow::updateEmptyHint);
    updateEmptyHint();
}

void MainWindow::updateEmptyHint()
{
    const bool empty = ui->tabWidget->count() == 0;
    if (empty) {
        m_emptyHint->setGeometry(ui->tabWidget->rect());
        m_emptyHint->raise();
    }
    m_emptyHint->setVisible(empty);
}
