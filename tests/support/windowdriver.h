#ifndef WINDOWDRIVER_H
#define WINDOWDRIVER_H

// The window is driven through its pages' elements too.
#include "elementdriver.h"

#include <QStringList>

class MainWindow;
class QAction;
class QTabWidget;
class TabElement;

// A page as the New decision dialog makes it, which becomes the current
// page; null when the window has no such slot.
TabElement *addDecision(MainWindow &window, const QString &title);
// Opens path as the Open dialog would once a file is picked.
bool openFile(MainWindow &window, const QString &path);
// Opens path through "Open..." and its file dialog, as a user does.
void openThroughDialog(MainWindow &window, const QString &path);
// Saves the current page to path as Save as... would once a name is picked:
// whether it was saved.
bool saveToFile(MainWindow &window, const QString &path);
// The answer of a slot that takes nothing and says whether it did its work
// ("save", "saveToNewFile").
bool callBool(MainWindow &window, const char *slot);

QTabWidget *tabsOf(const MainWindow &window);
// The page tabs' texts, left to right.
QStringList labelsOf(const MainWindow &window);
QAction *actionOf(const MainWindow &window, const char *name);

#endif // WINDOWDRIVER_H
