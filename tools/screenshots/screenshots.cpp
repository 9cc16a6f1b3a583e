// Renders Palvenor's windows and dialogs to PNG files, so that they can be
// looked at without a display and the README's screenshot stays current.
// Usage: palvenor-screenshots OUTPUT_DIR

#include "aboutdialog.h"
#include "criteriaelement.h"
#include "descriptiondialog.h"
#include "headelement.h"
#include "mainwindow.h"
#include "newdialog.h"
#include "startup.h"
#include "tabelement.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QMenu>
#include <QPainter>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

namespace {

const char Example[] = R"(<?xml version="1.0"?>
<DECISION TITLE="New laptop">
    <CRITERIA TITLE="Price" DESCRIPTION="Below budget" VALUE="5"/>
    <CRITERIA TITLE="Weight" DESCRIPTION="" VALUE="2"/>
    <CRITERIA TITLE="Battery" DESCRIPTION="A full working day" VALUE="4"/>
    <OPTION TITLE="Model A" DESCRIPTION="" DESCRIPTIONS="Cheapest;;" VALUES="4;-1;2"/>
    <OPTION TITLE="Model B" DESCRIPTION="Seen in a shop" DESCRIPTIONS=";Very light;" VALUES="-2;5;3"/>
    <OPTION TITLE="Model C" DESCRIPTION="Refurbished" DESCRIPTIONS=";;Old battery" VALUES="5;0;-4"/>
</DECISION>
)";

bool save(QWidget *widget, const QDir &dir, const QString &name)
{
    widget->show();
    QCoreApplication::processEvents();
    const QString path = dir.filePath(name + QStringLiteral(".png"));
    if (!widget->grab().save(path)) {
        qWarning("Could not write %s", qPrintable(path));
        return false;
    }
    return true;
}

// The window with the menu of its first page open over its tab, as one
// picture: the menu is a window of its own.
bool savePageMenu(MainWindow *window, const QDir &dir)
{
    QTabBar *tabs = window->findChild<QTabWidget *>(QStringLiteral("tabWidget"))->tabBar();
    const QPoint pos = tabs->tabRect(0).center();
    bool saved = false;
    QTimer::singleShot(100, window, [window, dir, &saved] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        QPixmap picture = window->grab();
        QPainter painter(&picture);
        painter.drawPixmap(window->mapFromGlobal(menu->pos()), menu->grab());
        painter.end();
        saved = picture.save(dir.filePath(QStringLiteral("pagemenu.png")));
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, tabs->mapToGlobal(pos));
    QApplication::sendEvent(tabs, &event);
    if (!saved)
        qWarning("Could not picture the page menu");
    return saved;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Q_INIT_RESOURCE(palvenor);
    QApplication application(argc, argv);
    setApplicationIdentity(versionText(QCoreApplication::applicationFilePath()));
    if (argc < 2) {
        qWarning("usage: palvenor-screenshots OUTPUT_DIR");
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
    dir.mkpath(QStringLiteral("."));
    bool ok = true;

    MainWindow window;
    window.setWindowTitle(QApplication::applicationName());
    ok &= save(&window, dir, QStringLiteral("mainwindow-empty"));

    QMetaObject::invokeMethod(&window, "createNewDecision", Q_ARG(QString, QStringLiteral("Trip")));
    window.currentDecision()->fromXML(QString::fromUtf8(Example));
    window.currentDecision()->criteria().at(0)->setDescription(QStringLiteral("Below budget"));
    window.currentDecision()->setChanged(true);
    ok &= save(&window, dir, QStringLiteral("mainwindow"));
    ok &= savePageMenu(&window, dir);

    auto *about = new AboutDialog(&window);
    ok &= save(about, dir, QStringLiteral("about"));
    auto *newDialog = new NewDialog(&window);
    ok &= save(newDialog, dir, QStringLiteral("newdialog"));
    auto *description = new DescriptionDialog(QStringLiteral("C1 O1"), QStringLiteral("Cheapest"), &window);
    ok &= save(description, dir, QStringLiteral("descriptiondialog"));
    return ok ? 0 : 1;
}
