#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "aboutdialog.h"
#include "clipboardtable.h"
#include "csvwriter.h"
#include "decisionfile.h"
#include "exportfile.h"
#include "liveanalysis.h"
#include "newdialog.h"
#include "reportdocument.h"
#include "startup.h"
#include "tabelement.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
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
    // The Analysis dock must exist before the saved state is restored.
    m_analysis = new LiveAnalysis(this, ui->tabWidget);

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
    ui->tabWidget->tabBar()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->tabWidget->tabBar(), &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        QTabBar *tabs = ui->tabWidget->tabBar();
        const int index = tabs->tabAt(pos);
        if (index >= 0)
            showPageMenu(index, tabs->mapToGlobal(pos));
    });

    auto *notice = new QLabel(this);
    notice->setTextFormat(Qt::RichText);
    notice->setText(noticeHtml());
    notice->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    notice->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    notice->setOpenExternalLinks(true);
    notice->setObjectName(QStringLiteral("notice_label"));
    ui->statusBar->addWidget(notice, 0);
}

MainWindow::~MainWindow()
{
    // The pages die in the base class's destructor, after this object.
    delete m_analysis;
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
    // Labelled with the stored title, which is what later captions show too.
    const int index = ui->tabWidget->addTab(page, decision->title());
    ui->tabWidget->setCurrentIndex(index);
    decision->setTabIndex(index);
    connect(decision, &TabElement::titleLoaded, this, &MainWindow::titleLoaded);
    watchPageMenu(page, decision);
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
        if (index >= 0)
            decision->setTabIndex(index);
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
    QString text;
    QString reason;
    if (!DecisionFile::read(p_FileName, &text, &reason)) {
        QMessageBox::warning(this, tr("Error"), tr("Can not open file %1: %2").arg(p_FileName, reason));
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
    menu.addSeparator();
    QAction *save = menu.addAction(ui->actionSave->icon(), tr("Save"));
    QAction *saveAs = menu.addAction(ui->actionSave_as->icon(), tr("Save as..."));
    QAction *close = menu.addAction(tr("Close"));

    QAction *chosen = menu.exec(globalPos);
    // The page may have been closed while the menu was open.
    decision = decisionOf(page);
    if (!chosen || !decision)
        return;
    if (chosen == copy)
        copyTable(decision);
    else if (chosen == csv)
        exportCsv(decision);
    else if (chosen == pdf)
        exportPdf(decision);
    else if (chosen == print)
        printReport(decision);
    else if (chosen == analysis)
        showAnalysis(ui->tabWidget->indexOf(page));
    else if (chosen == save)
        saveDecision(decision);
    else if (chosen == saveAs)
        saveDecisionToNewFile(decision);
    else if (chosen == close)
        closeTab(ui->tabWidget->indexOf(page));
}

void MainWindow::copyTable(TabElement *decision)
{
    QGuiApplication::clipboard()->setMimeData(ClipboardTable::mimeData(decision->snapshot()));
}

QString MainWindow::askExportFile(TabElement *decision, const QString &caption, const QString &filter,
                                  const QString &suffix)
{
    QFileDialog dialog(this, caption);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(filter);
    dialog.setDefaultSuffix(suffix);
    // Named after the decision, beside its file when it has one.
    QString name = decision->title();
    name.replace(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|\\s]+")), QStringLiteral(" "));
    name = name.trimmed();
    if (!decision->fileName().isEmpty()) {
        const QFileInfo file(decision->fileName());
        dialog.setDirectory(file.absolutePath());
        name = file.completeBaseName();
    }
    if (name.isEmpty())
        name = tr("decision");
    dialog.selectFile(name + QLatin1Char('.') + suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

bool MainWindow::writeExport(const QString &fileName, const QByteArray &bytes, const QString &error)
{
    QString reason = error;
    if (reason.isEmpty() && ExportFile::write(fileName, bytes, &reason))
        return true;
    QMessageBox box(QMessageBox::Warning, tr("Error"), tr("Can not export to file %1").arg(fileName),
                    QMessageBox::Ok, this);
    box.setInformativeText(reason);
    box.exec();
    return false;
}

bool MainWindow::exportCsv(TabElement *decision)
{
    QPointer<TabElement> guard(decision);
    const QString fileName =
            askExportFile(decision, tr("Export CSV"), tr("CSV files (*.csv)"), QStringLiteral("csv"));
    if (fileName.isEmpty() || !guard)
        return false;
    return writeExport(fileName, CsvWriter::toCsv(decision->snapshot()));
}

bool MainWindow::exportPdf(TabElement *decision)
{
    QPointer<TabElement> guard(decision);
    const QString fileName =
            askExportFile(decision, tr("Export PDF report"), tr("PDF files (*.pdf)"), QStringLiteral("pdf"));
    if (fileName.isEmpty() || !guard)
        return false;
    const QByteArray pdf = ReportDocument(decision->snapshot())
                                   .toPdf(ReportDocument::pageSize(ReportDocument::paperLocale()));
    return writeExport(fileName, pdf, pdf.isEmpty() ? tr("The report could not be laid out.") : QString());
}

bool MainWindow::printReport(TabElement *decision)
{
    QPointer<TabElement> guard(decision);
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(ReportDocument::pageSize(ReportDocument::paperLocale()));
    printer.setDocName(decision->title());
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("printDialog"));
    if (dialog.exec() != QDialog::Accepted || !guard)
        return false;
    if (ReportDocument(decision->snapshot()).print(&printer) && printer.printerState() != QPrinter::Error)
        return true;
    QMessageBox box(QMessageBox::Warning, tr("Error"), tr("Can not print %1").arg(decision->title()),
                    QMessageBox::Ok, this);
    box.setInformativeText(tr("The printer reported an error."));
    box.exec();
    return false;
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
