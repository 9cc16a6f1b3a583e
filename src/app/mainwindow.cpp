#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "aboutdialog.h"
#include "contrast.h"
#include "decisionfile.h"
#include "newdialog.h"
#include "startup.h"
#include "tabelement.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QScrollArea>
#include <QSettings>
#include <QTabBar>

namespace {

const char GeometryKey[] = "Palvenor/mainwindow/geometry";
const char StateKey[] = "Palvenor/mainwindow/state";

QSettings openSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope,
                     QCoreApplication::organizationName(), QCoreApplication::applicationName());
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
    connect(ui->actionExit, &QAction::triggered, this, &MainWindow::close);

    loadSettings();
    connect(qApp, &QCoreApplication::aboutToQuit, this, &MainWindow::writeSettings);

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
    ui->tabWidget->setAccessibleName(tr("Decisions"));

    auto *notice = new QLabel(this);
    notice->setTextFormat(Qt::RichText);
    notice->setText(noticeHtml());
    notice->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    notice->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    notice->setOpenExternalLinks(true);
    notice->setObjectName(QStringLiteral("notice_label"));
    Contrast::keepLinksLegible(notice);
    ui->statusBar->addWidget(notice, 0);
}

MainWindow::~MainWindow()
{
    // The pages die in the base class's destructor, after this object.
    ui->tabWidget->tabBar()->disconnect(this);
    ui->tabWidget->disconnect(this);
    delete ui;
}

void MainWindow::loadSettings()
{
    QSettings settings = openSettings();
    // Missing or unreadable values are refused by the restore calls and leave
    // the window as the form built it.
    restoreGeometry(settings.value(QLatin1String(GeometryKey)).toByteArray());
    restoreState(settings.value(QLatin1String(StateKey)).toByteArray(), 0);
}

void MainWindow::writeSettings()
{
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
    page->setAccessibleName(decision->title());
    // Labelled with the stored title, which is what later captions show too.
    const int index = ui->tabWidget->addTab(page, decision->title());
    ui->tabWidget->setCurrentIndex(index);
    decision->setTabIndex(index);
    connect(decision, &TabElement::titleLoaded, this, &MainWindow::titleLoaded);
    return decision;
}

void MainWindow::createNewDecision(QString p_Name)
{
    QString title = p_Name;
    if (title.isEmpty() || title == QLatin1String("New decision"))
        title = QStringLiteral("New decision %1").arg(ui->tabWidget->count() + 1);
    addDecisionPage(title);
}

void MainWindow::titleLoaded(QString p_String, int p_Id)
{
    int index = p_Id;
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
    }
    if (index >= 0 && index < ui->tabWidget->count())
        ui->tabWidget->setTabText(index, p_String);
}

void MainWindow::makeDecision()
{
    if (auto *page = qobject_cast<QScrollArea *>(ui->tabWidget->currentWidget())) {
        if (auto *decision = qobject_cast<TabElement *>(page->widget()))
            decision->makeDecision();
        return;
    }
    QMessageBox::warning(this, tr("Error"), tr("Please create new file first!"));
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
    const QString fileName = QFileDialog::getSaveFileName(this, tr("Save file"), QString(), tr("XML (*.xml)"));
    if (fileName.isEmpty() || !guard)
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

    const bool wasChanged = decision->isChanged();
    bool written = false;
    const QString text = decision->toXML(&written);
    QString error;
    if (written)
        written = DecisionFile::write(fileName, text, &error);
    if (!written) {
        // Nothing was stored, so the changes are still unsaved.
        if (wasChanged)
            decision->setChanged(true);
        QMessageBox::warning(this, tr("Error"), tr("Can not save to file %1").arg(fileName));
        return false;
    }
    decision->setFileName(fileName);
    return true;
}

void MainWindow::open()
{
    const QString fileName = QFileDialog::getOpenFileName(this, tr("Open file"), QString(), tr("XML (*.xml)"));
    if (!fileName.isEmpty())
        openFile(fileName);
}

void MainWindow::openFile(QString p_FileName)
{
    QFile file(p_FileName);
    if (!file.open(QIODevice::ReadOnly)) {
        QMessageBox::warning(this, tr("Error"),
                             tr("Can not open file %1: %2").arg(p_FileName, file.errorString()));
        return;
    }
    // Refuse what cannot be a decision file before building anything, so
    // that it cannot take the other open decisions down with it.
    if (file.size() > DecisionFile::MaxFileSize) {
        QMessageBox::warning(this, tr("Error"),
                             tr("Can not open file %1: it is larger than %2 MB.")
                                     .arg(p_FileName)
                                     .arg(DecisionFile::MaxFileSize / (1024 * 1024)));
        return;
    }
    const QString text = DecisionFile::decode(file.readAll());
    file.close();
    QString reason;
    if (!DecisionFile::checkLimits(text, &reason)) {
        QMessageBox::warning(this, tr("Error"), tr("Can not open file %1: %2.").arg(p_FileName, reason));
        return;
    }

    TabElement *decision = addDecisionPage(tr("Loading..."));
    QPointer<QWidget> page = ui->tabWidget->currentWidget();
    QPointer<TabElement> guard(decision);
    decision->fromXML(text);
    // The page may have been closed while the file was read.
    if (!guard || !page || ui->tabWidget->indexOf(page) < 0)
        return;

    if (decision->hasLoadError()) {
        // Without a file name "Save" asks for a new file instead of
        // overwriting the damaged original with the part that could be read.
        QMessageBox::warning(this, tr("Error"),
                             tr("The file %1 is damaged or not a decision file (%2). "
                                "What could be read is shown; save it under a new name.")
                                     .arg(p_FileName, decision->loadError()));
        return;
    }
    decision->setFileName(p_FileName);
}

bool MainWindow::closeTab(int p_Id)
{
    QPointer<QWidget> page = ui->tabWidget->widget(p_Id);
    if (TabElement *decision = decisionOf(page)) {
        if (decision->isLoading()) {
            // Nothing of the user's is lost: the file on disk is unchanged.
            decision->cancelLoading();
        } else if (decision->isChanged()) {
            const auto answer = QMessageBox::question(
                    this, tr("Project changed"),
                    tr("Do you want to save changes in %1?").arg(decision->title()),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            if (answer == QMessageBox::Cancel)
                return false;
            if (answer == QMessageBox::Yes && !saveDecision(decision))
                return false;
        }
    }
    if (!page)
        return true;
    const int index = ui->tabWidget->indexOf(page);
    page->deleteLater();
    ui->tabWidget->removeTab(index);
    updateTabIndexes();
    return true;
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
