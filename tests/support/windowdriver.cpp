/*
 * Drives a MainWindow the way its dialogs and menus would. Slots are called by name through
 * invokeOrFail, and the tab widget and actions are found by object name, so the window's private
 * members stay untouched.
 */
#include "windowdriver.h"

#include "mainwindow.h"
#include "modalscript.h"

#include <QAction>
#include <QTabWidget>
#include <QTest>

TabElement *addDecision(MainWindow &window, const QString &title)
{
    // A failed call gives null; otherwise the page comes from currentDecision, so the slot must
    // leave the new page current.
    if (!invokeOrFail(&window, "createNewDecision", Q_ARG(QString, title)))
        return nullptr;
    return window.currentDecision();
}

bool openFile(MainWindow &window, const QString &path)
{
    return invokeOrFail(&window, "openFile", Q_ARG(QString, path));
}

void openThroughDialog(MainWindow &window, const QString &path)
{
    ModalScript script;
    script.chooseFile(path);
    actionOf(window, "actionOpen")->trigger();
    QVERIFY(script.finished());
}

bool saveToFile(MainWindow &window, const QString &path)
{
    bool saved = false;
    // The result is true only when the call went through and the slot itself answered true.
    return invokeOrFail(&window, "saveToFile", Q_RETURN_ARG(bool, saved), Q_ARG(QString, path)) && saved;
}

bool callBool(MainWindow &window, const char *slot)
{
    bool result = false;
    return invokeOrFail(&window, slot, Q_RETURN_ARG(bool, result)) && result;
}

QTabWidget *tabsOf(const MainWindow &window)
{
    return window.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
}

QStringList labelsOf(const MainWindow &window)
{
    QStringList labels;
    const QTabWidget *tabs = tabsOf(window);
    // The loop assumes a child tab widget named "tabWidget" exists, since tabsOf gives null
    // otherwise.
    for (int i = 0; i < tabs->count(); ++i)
        labels << tabs->tabText(i);
    return labels;
}

QAction *actionOf(const MainWindow &window, const char *name)
{
    return window.findChild<QAction *>(QLatin1String(name));
}
