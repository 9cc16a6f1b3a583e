// Renders Palvenor's windows and dialogs to PNG files, so that they can be
// looked at without a display and the README's screenshot stays current.
// Usage: palvenor-screenshots OUTPUT_DIR [--dark]
// With --dark the windows show a dark palette, as under a dark desktop
// colour scheme. Run it with QT_SCALE_FACTOR=1.5 or 2, or on a screen of
// high density, for pictures at that density.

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
#include <QLineEdit>
#include <QPalette>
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

// A dark palette as desktops offer it, with the link colour such schemes
// often pick, which is too dark for their own background.
QPalette darkPalette()
{
    QPalette palette;
    const QColor window(0x35, 0x35, 0x35);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::ButtonText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, QColor(0x2a, 0x2a, 0x2a));
    palette.setColor(QPalette::ToolTipText, Qt::white);
    palette.setColor(QPalette::Link, QColor(42, 130, 218));
    palette.setColor(QPalette::Highlight, QColor(42, 130, 218));
    palette.setColor(QPalette::HighlightedText, Qt::black);
    QColor placeholder(Qt::white);
    placeholder.setAlpha(110);
    palette.setColor(QPalette::PlaceholderText, placeholder);
    palette.setColor(QPalette::Light, window.lighter(150));
    palette.setColor(QPalette::Midlight, window.lighter(125));
    palette.setColor(QPalette::Mid, window.darker(120));
    palette.setColor(QPalette::Dark, window.darker(150));
    return palette;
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
        qWarning("usage: palvenor-screenshots OUTPUT_DIR [--dark]");
        return 2;
    }
    if (argc > 2 && QByteArray(argv[2]) == "--dark")
        QApplication::setPalette(darkPalette());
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

    // Keyboard focus on the second rating of the first criterion, reached
    // with Tab as a keyboard user would.
    if (QWidget *add = window.currentDecision()->findChild<QWidget *>(QStringLiteral("add_hed_button"))) {
        window.activateWindow();
        add->setFocus(Qt::TabFocusReason);
        QWidget *focus = add;
        for (int i = 0; i < 2 + 3 * 2 + 3 + 2 * 1 + 1; ++i) {
            do
                focus = focus->nextInFocusChain();
            while (focus->focusPolicy() == Qt::NoFocus);
        }
        focus->setFocus(Qt::TabFocusReason);
        window.setAttribute(Qt::WA_KeyboardFocusChange);
        ok &= save(&window, dir, QStringLiteral("mainwindow-focus"));
        focus->clearFocus();
    }

    auto *about = new AboutDialog(&window);
    ok &= save(about, dir, QStringLiteral("about"));
    auto *newDialog = new NewDialog(&window);
    ok &= save(newDialog, dir, QStringLiteral("newdialog"));
    auto *description = new DescriptionDialog(QStringLiteral("C1 O1"), QStringLiteral("Cheapest"), &window);
    ok &= save(description, dir, QStringLiteral("descriptiondialog"));
    return ok ? 0 : 1;
}
