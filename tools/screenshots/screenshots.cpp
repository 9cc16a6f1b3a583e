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
#include <QDir>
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

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Q_INIT_RESOURCE(palvenor);
    enableHighDpiScaling();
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

    auto *about = new AboutDialog(&window);
    ok &= save(about, dir, QStringLiteral("about"));
    auto *newDialog = new NewDialog(&window);
    ok &= save(newDialog, dir, QStringLiteral("newdialog"));
    auto *description = new DescriptionDialog(QStringLiteral("C1 O1"), QStringLiteral("Cheapest"), &window);
    ok &= save(description, dir, QStringLiteral("descriptiondialog"));
    return ok ? 0 : 1;
}
