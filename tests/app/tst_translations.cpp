/*
 * Runs the program's windows under chosen language settings and checks their texts by starting
 * this same executable again as a child process. main() looks at the first argument: "--child"
 * runs child(), "--texts-child" runs textsChild(), and anything else runs the test slots. On the
 * parent's side, languageEnvironment() builds each child's environment, and runChild() or
 * textsOf() starts the child and parses what it prints: "texts:", "sizes:" and "fault:" lines, or
 * "text:KEY<tab>TEXT" lines. Most slots compare a translated child's output with an English
 * child's output from the same code path, while chosenLanguage calls translationLanguage directly
 * in this process.
 */
#include "aboutdialog.h"
#include "criteriaelement.h"
#include "descriptiondialog.h"
#include "dialogfit.h"
#include "headelement.h"
#include "mainwindow.h"
#include "modalscript.h"
#include "newdialog.h"
#include "programrun.h"
#include "qtcompat.h"
#include "ratingelement.h"
#include "startup.h"
#include "tabelement.h"
#include "testsupport.h"
#include "windowdriver.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QUndoStack>

#include <cstdio>
#include <cstring>
#include <functional>

// The program in each shipped language, and in English under the C locale.
// The language must be chosen before the application object exists, so each
// case starts this program again as a child with its own LANGUAGE and LANG;
// the child builds the window and its dialogs, measures every text against
// the room its widget gives it, checks the menus' mnemonics and prints what
// it found.
class tst_Translations : public QObject
{
    Q_OBJECT

private slots:
    // chosenLanguage is the only slot that needs no child process; every other slot starts at
    // least one child and judges its printed output.
    void chosenLanguage_data();
    void chosenLanguage();
    void textsFitAndMenusHaveDistinctMnemonics_data();
    void textsFitAndMenusHaveDistinctMnemonics();
    void englishTextsAsDesigned_data();
    void englishTextsAsDesigned();
    void translatedTexts_data();
    void translatedTexts();
    void noEnglishLeftInTranslatedWindows_data();
    void noEnglishLeftInTranslatedWindows();
};

namespace {

// When this is the first argument, main() runs child() instead of the tests; runChild() passes it.
const char ChildArgument[] = "--child";
// When this is the first argument, main() runs textsChild(); textsOf() passes it.
const char TextsChildArgument[] = "--texts-child";

// Two criteria and two options; each option's VALUES holds one rating per criterion, separated by
// ';', and the single ';' in DESCRIPTIONS gives two empty descriptions. Every name in it is listed
// among the words that noEnglishLeftInTranslatedWindows ignores.
const char TwoByTwo[] = R"(<?xml version="1.0"?>
<DECISION TITLE="New laptop">
    <CRITERIA TITLE="Price" DESCRIPTION="Below budget" VALUE="5"/>
    <CRITERIA TITLE="Weight" DESCRIPTION="" VALUE="2"/>
    <OPTION TITLE="Model A" DESCRIPTION="" DESCRIPTIONS=";" VALUES="4;-5"/>
    <OPTION TITLE="Model B" DESCRIPTION="Seen in a shop" DESCRIPTIONS=";" VALUES="-2;5"/>
</DECISION>
)";

// Drops the mnemonic markers but keeps a literal "&&" as one '&', so "Save && &Quit" becomes "Save
// & Quit". The "&&" pairs are parked as \x01 first so the single-'&' removal cannot eat them, then
// turned back into '&'.
QString plain(QString text)
{
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QChar(1), QLatin1Char('&'));
    return text;
}

// The letter that Alt picks in text, lower case, or nothing.
QChar mnemonic(const QString &text)
{
    // The loop stops one character before the end so that at(i + 1) stays in range; a lone
    // trailing '&' yields no letter.
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&')) {
            if (text.at(i + 1) != QLatin1Char('&'))
                return text.at(i + 1).toLower();
            // Skips the second '&' of an escaped "&&", so "A&&B &Cut" gives 'c' and not 'b'.
            ++i;
        }
    }
    // A null QChar means the text has no Alt letter; sharedMnemonics() skips such entries.
    return QChar();
}

// Every visible one-line label and button under root whose text is wider
// than the room its widget gives it.
QStringList clippedTexts(QWidget *root)
{
    // Each entry reads "name \"text\": needed > room", with widths in pixels.
    QStringList clipped;
    const auto name = [](QWidget *w) {
        return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                         : w->objectName();
    };
    // Word-wrapped, rich, multi-line and empty labels are left out, because a single
    // horizontalAdvance says nothing about how they are laid out.
    for (QLabel *label : root->findChildren<QLabel *>()) {
        if (!label->isVisibleTo(root) || label->wordWrap() || label->text().isEmpty() ||
            label->textFormat() == Qt::RichText || Qt::mightBeRichText(label->text()) ||
            label->text().contains(QLatin1Char('\n')))
            continue;
        // The width is measured on plain() text because the mnemonic '&' is not drawn.
        const int needed = label->fontMetrics().horizontalAdvance(plain(label->text()));
        // For example, a contents width of 100 with margin 2 and indent 0 leaves 96 pixels of
        // room.
        const int room = label->contentsRect().width() - 2 * label->margin() - label->indent();
        if (needed > room)
            clipped << QStringLiteral("%1 \"%2\": %3 > %4")
                               .arg(name(label), label->text())
                               .arg(needed)
                               .arg(room);
    }
    // Tool buttons are left out of this check; only other visible buttons that have text are
    // measured.
    for (QAbstractButton *button : root->findChildren<QAbstractButton *>()) {
        if (!button->isVisibleTo(root) || button->text().isEmpty() || qobject_cast<QToolButton *>(button))
            continue;
        int needed = button->fontMetrics().horizontalAdvance(plain(button->text()));
        // An icon adds its width plus a 4-pixel gap: a 16-pixel icon beside text 60 pixels wide
        // needs 80.
        if (!button->icon().isNull())
            needed += button->iconSize().width() + 4;
        // A push button draws its text inside its frame.
        QStyleOptionButton option;
        option.initFrom(button);
        // A push button's room is the style's contents rectangle inside its frame; a check box or
        // radio button gets its whole widget width.
        const int room = qobject_cast<QPushButton *>(button)
                ? button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width()
                : button->width();
        if (needed > room)
            clipped << QStringLiteral("%1 \"%2\": %3 > %4")
                               .arg(name(button), button->text())
                               .arg(needed)
                               .arg(room);
    }
    for (QLineEdit *edit : root->findChildren<QLineEdit *>()) {
        // A placeholder shows only while the edit is empty, so an edit that holds text is not
        // checked.
        if (!edit->isVisibleTo(root) || edit->placeholderText().isEmpty() || !edit->text().isEmpty())
            continue;
        const int needed = edit->fontMetrics().horizontalAdvance(edit->placeholderText());
        // Two pixels are taken off each side of the contents width.
        const int room = edit->contentsRect().width() - 2 * 2;
        if (needed > room) {
            clipped << QStringLiteral("%1 placeholder \"%2\": %3 > %4")
                               .arg(name(edit), edit->placeholderText())
                               .arg(needed)
                               .arg(room);
        }
    }
    return clipped;
}

// Two entries of one menu sharing their Alt letter, in the menu bar and in
// every menu under it.
QStringList sharedMnemonics(QWidget *menuOwner)
{
    QStringList shared;
    // Letters are compared in lower case, so "&Open" and "&options" clash. The hash stores the
    // latest text for each letter, so three entries sharing a letter produce two reports, one for
    // each neighbouring pair.
    const auto check = [&shared](const QString &where, const QList<QAction *> &actions) {
        QHash<QChar, QString> seen;
        for (QAction *action : actions) {
            const QChar letter = mnemonic(action->text());
            if (letter.isNull())
                continue;
            if (seen.contains(letter))
                shared << QStringLiteral("%1: \"%2\" and \"%3\"")
                                  .arg(where, seen.value(letter), action->text());
            seen.insert(letter, action->text());
        }
    };
    // findChildren searches recursively, so every menu bar and every QMenu under the window is
    // checked, submenus included.
    for (QMenuBar *bar : menuOwner->findChildren<QMenuBar *>())
        check(QStringLiteral("menu bar"), bar->actions());
    for (QMenu *menu : menuOwner->findChildren<QMenu *>())
        check(menu->title().isEmpty() ? menu->objectName() : menu->title(), menu->actions());
    return shared;
}

// Does nothing when folder is empty, that is, when no screenshot folder was given.
void save(QWidget *widget, const QString &folder, const QString &name)
{
    if (!folder.isEmpty())
        widget->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

// The child: start as main() does, show the window with a decision, its
// dock, the New dialog, a description dialog and the About box, and print
// "texts:" with a few texts, then a "fault:" line for each problem found.
int child(int argc, char *argv[])
{
    // Scaling is set before the QApplication is constructed and translations are installed after
    // it, so every widget below is built in the child's language.
    enableHighDpiScaling();
    QApplication application(argc, argv);
    setApplicationIdentity(QStringLiteral("1.0.0.0"));
    installTranslations();
    // When set, this holds the per-case subfolder chosen by textsFitAndMenusHaveDistinctMnemonics.
    const QString folder = qEnvironmentVariable("PALVENOR_SCREENSHOTS");

    MainWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    // The slot is called through the meta-object by its name; this gives the window the page that
    // currentDecision() returns.
    QMetaObject::invokeMethod(&window, "createNewDecision", Q_ARG(QString, QStringLiteral("Trip")));
    TabElement *decision = window.currentDecision();
    decision->fromXML(QString::fromUtf8(TwoByTwo));
    // A criterion of the program's own naming, next to those of the file.
    QMetaObject::invokeMethod(decision, "addCriteria");
    if (auto *dock = window.findChild<QDockWidget *>(QStringLiteral("analysisDock")))
        dock->show();
    // This short event-loop wait lets the page and the dock lay themselves out before anything is
    // measured.
    QTest::qWait(50);

    QStringList texts;
    // Menu-bar texts are kept with their '&', which is why the expected lists read "&File" or
    // "&Datei".
    for (QAction *action : window.menuBar()->actions())
        texts << action->text();
    for (QLabel *label : decision->findChildren<QLabel *>()) {
        if (label->isVisibleTo(decision))
            texts << label->text();
    }
    for (QLineEdit *edit : decision->findChildren<QLineEdit *>()) {
        if (edit->isVisibleTo(decision))
            texts << edit->text();
    }

    // All three dialogs are shown at once, and the loop below waits for each to be exposed before
    // any size is read.
    NewDialog newDialog(&window);
    newDialog.show();
    DescriptionDialog description(QStringLiteral("C1 O1"), QString(), &window);
    description.show();
    AboutDialog about(&window);
    about.show();
    for (QWidget *dialog : QList<QWidget *> {&newDialog, &description, &about}) {
        if (!QTest::qWaitForWindowExposed(dialog))
            return 1;
    }
    texts << newDialog.windowTitle();
    for (QLabel *label : newDialog.findChildren<QLabel *>())
        texts << label->text();
    for (QLineEdit *edit : newDialog.findChildren<QLineEdit *>())
        texts << edit->text();
    // A standalone Cancel box shows the text from Qt's own translation, which translatedTexts
    // compares with qtCancel.
    QDialogButtonBox cancel(QDialogButtonBox::Cancel);
    texts << cancel.button(QDialogButtonBox::Cancel)->text();
    // Everything goes out on one line; runChild() splits it again on '|'.
    std::printf("texts:%s\n", qUtf8Printable(texts.join(QLatin1Char('|'))));
    // The dialogs' sizes, and the room the dock asks for: a longer text of
    // ours must not make them grow. The dialogs fit themselves to what they
    // hold, and Qt's own translated buttons may be wider than "Cancel": what
    // counts there is the width that the rest of the dialog needs.
    // The About box's bottom row holds the maker's notice and "Close", which
    // may take more room in the language; the rest must not.
    QStringList sizes;
    for (QWidget *dialog : QList<QWidget *> {&newDialog, &description, &about}) {
        // For a dialog with a button box, or for the About box, the width is the widest size hint
        // among its visible direct children other than the box and the bottom row, plus the
        // layout's left and right margins. Hints of 220 and 310 with margins of 9 and 9 give 328.
        // Other dialogs report their actual width.
        int width = dialog->width();
        // Only the About box has a bottom row, and it is found by the object name "widget".
        QWidget *bottomRow =
                dialog == &about ? about.findChild<QWidget *>(QStringLiteral("widget")) : nullptr;
        if ((dialog->findChild<QDialogButtonBox *>() || bottomRow) && dialog->layout()) {
            width = 0;
            for (QWidget *part : dialog->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
                if (part->isVisible() && !qobject_cast<QDialogButtonBox *>(part) && part != bottomRow)
                    width = qMax(width, part->sizeHint().width());
            }
            const QMargins margins = dialog->layout()->contentsMargins();
            width += margins.left() + margins.right();
        }
        // Entries read "name=WxH". The parent compares them index by index with an English run, so
        // the order of the dialogs here fixes what each entry is compared with.
        sizes << QStringLiteral("%1=%2x%3").arg(dialog->objectName()).arg(width).arg(dialog->height());
    }
    // The dock is judged by its minimum size hint, not by its current size.
    if (auto *dock = window.findChild<QDockWidget *>(QStringLiteral("analysisDock")))
        sizes << QStringLiteral("dock=%1x%2")
                         .arg(dock->minimumSizeHint().width())
                         .arg(dock->minimumSizeHint().height());
    std::printf("sizes:%s\n", qUtf8Printable(sizes.join(QLatin1Char('|'))));

    QStringList faults;
    faults << clippedTexts(&window) << clippedTexts(&newDialog) << clippedTexts(&description)
           << clippedTexts(&about) << sharedMnemonics(&window);
    // The window system cuts a title longer than its dialog is wide.
    for (QWidget *dialog : QList<QWidget *> {&newDialog, &description, &about}) {
        // The title check compares each dialog's width with DialogFit::titleWidth and reports a
        // fault when the dialog is narrower.
        if (dialog->width() < DialogFit::titleWidth(dialog))
            faults << QStringLiteral("%1's title \"%2\": %3 > %4")
                              .arg(dialog->objectName(), dialog->windowTitle())
                              .arg(DialogFit::titleWidth(dialog))
                              .arg(dialog->width());
    }
    // runChild() takes everything after the 7-character "fault: " prefix as the fault's text.
    for (const QString &fault : faults)
        std::printf("fault: %s\n", qUtf8Printable(fault));

    // Screenshots are taken after the checks, so the images show exactly the state that was
    // measured.
    save(&window, folder, QStringLiteral("window"));
    save(&newDialog, folder, QStringLiteral("new"));
    save(&description, folder, QStringLiteral("description"));
    save(&about, folder, QStringLiteral("about"));
    if (auto *dock = window.findChild<QDockWidget *>(QStringLiteral("analysisDock")))
        save(dock, folder, QStringLiteral("dock"));
    // A zero exit status tells runChild() to parse the output; any other status becomes a single
    // failure carrying the child's stderr.
    return 0;
}

// Every text a person reads in the window and its dialogs, each under a key
// that names where it shows, the same in every language.
class TextCollector
{
public:
    // The temporary folder's path, which add() replaces with "FOLDER" in every text.
    explicit TextCollector(const QString &folder)
        : m_folder(folder)
    { }

    // Prints one "text:KEY<tab>TEXT" line per non-empty text, so both languages list only texts
    // that are actually shown. Rich text is reduced to plain text, and line breaks become a
    // literal "\n" so each text stays on one line; the test later splits on that same escape.
    void add(const QString &key, QString text)
    {
        if (text.isEmpty())
            return;
        if (Qt::mightBeRichText(text)) {
            QTextDocument document;
            document.setHtml(text);
            text = document.toPlainText();
        }
        // The scratch folder's name differs from run to run.
        text.replace(m_folder, QStringLiteral("FOLDER"));
        text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
        text.remove(QLatin1Char('\r'));
        std::printf("text:%s\t%s\n", qUtf8Printable(key), qUtf8Printable(text));
    }

    // Each action is keyed "key/actionN", where N is its position in the list, and a submenu's
    // entries nest under that key.
    void actions(const QString &key, const QList<QAction *> &list)
    {
        int i = 0;
        for (QAction *action : list) {
            const QString at = QStringLiteral("%1/action%2").arg(key).arg(i++);
            add(at, plain(action->text()));
            // A tooltip is recorded only when it differs from the text without '&' and "...": for
            // "&Open...", a tooltip of "Open" is skipped.
            if (action->toolTip() != plain(action->text()).remove(QStringLiteral("...")))
                add(at + QStringLiteral(":tip"), action->toolTip());
            add(at + QStringLiteral(":status"), action->statusTip());
            if (action->menu()) {
                add(at + QStringLiteral(":menu"), action->menu()->title());
                actions(at, action->menu()->actions());
            }
        }
    }

    // root and every widget under it that shows, with the tooltips the
    // widgets make when asked as the mouse asks.
    void widgets(const QString &key, QWidget *root, bool askToolTips = false)
    {
        // The root comes first and then every descendant; the keys come from pathOf, so they do
        // not depend on this order.
        const QList<QWidget *> all = QList<QWidget *> {root} + root->findChildren<QWidget *>();
        for (QWidget *widget : all) {
            // Widgets hidden inside root are skipped, because a person never reads their texts.
            if (widget != root && !widget->isVisibleTo(root))
                continue;
            const QString at = key + QLatin1Char('/') + pathOf(widget, root);
            // Only windows and docks show a title, so only they get a ":title" entry.
            if (widget->isWindow() || qobject_cast<QDockWidget *>(widget))
                add(at + QStringLiteral(":title"), widget->windowTitle());
            add(at + QStringLiteral(":tip"), widget->toolTip());
            add(at + QStringLiteral(":name"), widget->accessibleName());
            add(at + QStringLiteral(":description"), widget->accessibleDescription());
            if (auto *label = qobject_cast<QLabel *>(widget))
                add(at, label->text());
            if (auto *button = qobject_cast<QAbstractButton *>(widget))
                add(at, plain(button->text()));
            if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
                add(at, edit->text());
                add(at + QStringLiteral(":placeholder"), edit->placeholderText());
            }
            if (auto *tree = qobject_cast<QTreeWidget *>(widget)) {
                for (int c = 0; c < tree->columnCount(); ++c) {
                    add(at + QStringLiteral(":head%1").arg(c), tree->headerItem()->text(c));
                    add(at + QStringLiteral(":headtip%1").arg(c), tree->headerItem()->toolTip(c));
                }
                for (int i = 0; i < tree->topLevelItemCount(); ++i) {
                    for (int c = 0; c < tree->columnCount(); ++c) {
                        add(at + QStringLiteral(":%1,%2").arg(i).arg(c), tree->topLevelItem(i)->text(c));
                        add(at + QStringLiteral(":tip%1,%2").arg(i).arg(c),
                            tree->topLevelItem(i)->toolTip(c));
                    }
                }
            }
            if (auto *bar = qobject_cast<QTabBar *>(widget)) {
                for (int i = 0; i < bar->count(); ++i) {
                    add(at + QStringLiteral(":tab%1").arg(i), plain(bar->tabText(i)));
                    add(at + QStringLiteral(":tabtip%1").arg(i), bar->tabToolTip(i));
                }
            }
            if (auto *menuBar = qobject_cast<QMenuBar *>(widget))
                actions(at, menuBar->actions());
            if (auto *toolBar = qobject_cast<QToolBar *>(widget))
                actions(at, toolBar->actions());
            // Only widgets that are actually on screen are asked for their tooltip.
            if (askToolTips && widget->isVisible())
                add(at + QStringLiteral(":asked"), toolTipOf(widget));
        }
    }

    // A message box or dialog that runs modally, then closes it.
    void modal(const QString &key, QWidget *widget)
    {
        // For a message box, its title, texts and button labels are recorded; any other dialog is
        // walked like a widget tree.
        if (auto *box = qobject_cast<QMessageBox *>(widget)) {
            add(key + QStringLiteral(":title"), box->windowTitle());
            add(key + QStringLiteral(":text"), box->text());
            add(key + QStringLiteral(":informative"), box->informativeText());
            int i = 0;
            for (QAbstractButton *button : box->buttons())
                add(key + QStringLiteral(":button%1").arg(i++), plain(button->text()));
        } else {
            widgets(key, widget);
        }
        // The widget is closed after its texts are read, which lets the modal call that opened it
        // return.
        widget->close();
    }

private:
    // Builds a key from root down to widget as "name.index" steps, for example
    // "QFrame.2/title_label.0". The path is empty when widget is root. Windows with the same
    // structure in both languages therefore get the same keys.
    static QString pathOf(QWidget *widget, QWidget *root)
    {
        QStringList parts;
        for (QWidget *w = widget; w && w != root; w = w->parentWidget()) {
            const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                           : w->objectName();
            // The index counts all of the parent's child objects, layouts included, not just its
            // widgets.
            const int index = w->parentWidget() ? w->parentWidget()->children().indexOf(w) : 0;
            parts.prepend(QStringLiteral("%1.%2").arg(name).arg(index));
        }
        return parts.join(QLatin1Char('/'));
    }

    QString m_folder;
};

// The texts child: the window as a person meets it in the first hour, every
// window, dialog, menu, dock, tooltip and message box of it, printed as
// "text:KEY<tab>TEXT" lines.
int textsChild(int argc, char *argv[])
{
    enableHighDpiScaling();
    QApplication application(argc, argv);
    setApplicationIdentity(QStringLiteral("1.0.0.0"));
    installTranslations();
    useThrowawaySettings();
    // The directory is removed when textsChild returns, and its varying path appears as FOLDER in
    // the texts.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("trip.xml"));
    // A failed write exits with status 1, which textsOf() reports as the child failing.
    if (!writeBytes(path, TwoByTwo))
        return 1;
    TextCollector texts(folder.path());

    MainWindow window;
    window.setWindowTitle(QApplication::applicationName());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    // No page yet: "Make decision" warns.
    {
        // The script is set up before the call that opens the box, and its handler records and
        // closes the box, so makeDecision returns.
        ModalScript script;
        script.then([&](QWidget *box) { texts.modal(QStringLiteral("nopage"), box); });
        QMetaObject::invokeMethod(&window, "makeDecision");
    }
    texts.widgets(QStringLiteral("empty"), &window);

    // The New dialog, accepted with no name.
    QMetaObject::invokeMethod(&window, "newDecision");
    auto *newDialog = window.findChild<NewDialog *>();
    if (!newDialog || !QTest::qWaitForWindowExposed(newDialog))
        return 1;
    texts.widgets(QStringLiteral("new"), newDialog);
    // The name is cleared before accepting, and the tab bar is read only after accept, so the new
    // page's tab is among the texts.
    newDialog->findChild<QLineEdit *>()->clear();
    newDialog->accept();
    texts.widgets(QStringLiteral("tabs"), tabsOf(window)->tabBar());

    // A decision read from a file, with a criterion of the program's naming,
    // a rating changed and the Analysis dock open.
    openFile(window, path);
    TabElement *decision = window.currentDecision();
    addCriterion(decision);
    // Pressing Left on the slider of the first criterion's second rating changes one rating before
    // the texts are taken.
    QTest::keyClick(sliderOf(decision->criteria().at(0)->ratings().at(1)), Qt::Key_Left);
    auto *dock = window.findChild<QDockWidget *>(QStringLiteral("analysisDock"));
    dock->show();
    auto *ranking = dock->findChild<QTreeWidget *>(QStringLiteral("analysis_ranking"));
    // Until the confidence is worked out, its column says so.
    const auto working = [ranking] {
        return !ranking->topLevelItem(0) || ranking->topLevelItem(0)->text(3) == QStringLiteral("\u2026");
    };
    // Waits at most 250 × 20 ms, which is 5 seconds, and then goes on even if the analysis has not
    // finished.
    for (int i = 0; i < 250 && working(); ++i)
        QTest::qWait(20);
    texts.widgets(QStringLiteral("window"), &window);
    texts.widgets(QStringLiteral("page"), decision, true);
    texts.widgets(QStringLiteral("dock"), dock);

    // The page's menu, with its undo entry.
    {
        MenuPicker picker {QString()};
        QTabBar *bar = tabsOf(window)->tabBar();
        // A right click on the current tab opens the page's menu, and its entries are read after
        // the click.
        rightClick(bar, bar->tabRect(bar->currentIndex()).center());
        int i = 0;
        for (const QString &entry : picker.entries())
            texts.add(QStringLiteral("pagemenu/%1").arg(i++), plain(entry));
    }

    // The dialogs: a rating's description, the About box.
    {
        ModalScript script;
        script.then([&](QWidget *dialog) { texts.modal(QStringLiteral("description"), dialog); });
        // Clicking the first rating's title button opens its description dialog, which the script
        // records under "description".
        click(decision->criteria().at(0)->ratings().at(0), "title_button");
    }
    auto *about = new AboutDialog(&window);
    about->show();
    if (!QTest::qWaitForWindowExposed(about))
        return 1;
    texts.widgets(QStringLiteral("about"), about);
    about->close();

    // The "Decision" box, the errors of opening and saving, the question on
    // closing.
    const auto boxOf = [&](const QString &key, const std::function<void()> &call) {
        ModalScript script;
        script.then([&texts, key](QWidget *box) { texts.modal(key, box); });
        closeStrays(script);
        call();
    };
    boxOf(QStringLiteral("decisionbox"), [&] { decision->makeDecision(); });
    // missing.xml is never written, so opening it fails. The next cases try to open the folder
    // itself, to save into a subfolder "none" that does not exist, and to save over the folder
    // path; each one brings up an error box.
    boxOf(QStringLiteral("openmissing"),
          [&] { openFile(window, folder.filePath(QStringLiteral("missing.xml"))); });
    boxOf(QStringLiteral("openfolder"), [&] { openFile(window, folder.path()); });
    boxOf(QStringLiteral("savemissing"), [&] {
        QMetaObject::invokeMethod(&window, "saveToFile",
                                  Q_ARG(QString, folder.filePath(QStringLiteral("none/trip.xml"))));
    });
    boxOf(QStringLiteral("savefolder"),
          [&] { QMetaObject::invokeMethod(&window, "saveToFile", Q_ARG(QString, folder.path())); });
    // The status bar is read after the failed saves, so it shows the message they left.
    texts.widgets(QStringLiteral("status"), window.statusBar());
    boxOf(QStringLiteral("close"), [&] {
        // The return value is not used; this call is made for the question box that closing the
        // page brings up.
        bool closed = false;
        QMetaObject::invokeMethod(&window, "closeTab", Q_RETURN_ARG(bool, closed),
                                  Q_ARG(int, tabsOf(window)->currentIndex()));
    });

    // Numbers large enough to be grouped: fifty criteria of importance 5,
    // one option rated +5 on all and one -5, scores 1250 and -1250.
    QByteArray big = "<?xml version=\"1.0\"?>\n<DECISION TITLE=\"Big\">\n";
    // Creates criteria C0 to C49, each with importance 5.
    for (int c = 0; c < 50; ++c)
        big += "<CRITERIA TITLE=\"C" + QByteArray::number(c) + "\" DESCRIPTION=\"\" VALUE=\"5\"/>\n";
    for (const char *value : {"5", "-5"}) {
        QByteArrayList values;
        for (int c = 0; c < 50; ++c)
            values << value;
        // The first character of value chooses the name, giving "High" for "5" and "Low" for "-5".
        // The 49 semicolons make 50 empty descriptions, one for each criterion. Scores come to 50
        // × 5 × 5 = 1250 and -1250.
        big += QByteArray("<OPTION TITLE=\"") + (value[0] == '5' ? "High" : "Low") +
                "\" DESCRIPTION=\"\" DESCRIPTIONS=\"" + QByteArray(49, ';') + "\" VALUES=\"" +
                values.join(';') + "\"/>\n";
    }
    const QString bigPath = folder.filePath(QStringLiteral("big.xml"));
    // The closing tag is added only here, after both options.
    if (!writeBytes(bigPath, big + "</DECISION>\n"))
        return 1;
    openFile(window, bigPath);
    // The dock follows the new page once the live analysis has run for it.
    const auto showsBig = [ranking] {
        return ranking->topLevelItem(0) && ranking->topLevelItem(0)->text(0).contains(QStringLiteral("High"));
    };
    // Waits until the first ranking row names "High" and its confidence is worked out, again for
    // at most 5 seconds.
    for (int i = 0; i < 250 && (!showsBig() || working()); ++i)
        QTest::qWait(20);
    auto *verdict = window.statusBar()->findChild<QLabel *>(QStringLiteral("verdict_label"));
    texts.add(QStringLiteral("numbers/verdict"), verdict->text());
    // Column 1 of the first row is the top score, 1250 in English.
    texts.add(QStringLiteral("numbers/score"), ranking->topLevelItem(0)->text(1));
    texts.add(QStringLiteral("numbers/tip"),
              toolTipOf(window.currentDecision()->options().at(0)->findChild<QWidget *>(
                      QStringLiteral("title_label"))));
    return 0;
}

// Removes the inherited language, locale and scale variables so that the parent's own settings
// cannot leak into the child. For example, ("", "C") gives an English child. LANGUAGE is set only
// when one is given, and the offscreen platform needs no display.
QProcessEnvironment languageEnvironment(const QString &language, const QString &lang)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG", "QT_SCALE_FACTOR"})
        environment.remove(QLatin1String(name));
    if (!language.isEmpty())
        environment.insert(QStringLiteral("LANGUAGE"), language);
    environment.insert(QStringLiteral("LANG"), lang);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

// One child run, parsed: the printed texts, the "name=WxH" sizes and the fault messages.
struct ChildResult
{
    QStringList texts;
    QStringList sizes;
    QStringList faults;
};

// If the child exits with a non-zero status, the result holds only one fault carrying its stderr,
// and texts and sizes stay empty. Otherwise the last "texts:" and "sizes:" lines win.
ChildResult runChild(const QProcessEnvironment &environment)
{
    const ProgramRun run =
            runProgram(QCoreApplication::applicationFilePath(), {QLatin1String(ChildArgument)}, environment);
    ChildResult result;
    if (run.status != 0) {
        result.faults << QStringLiteral("the child failed: %1").arg(QString::fromLocal8Bit(run.err));
        return result;
    }
    const QStringList lines = QString::fromUtf8(run.out).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        // The 6 characters skipped are the "texts:" or "sizes:" prefix.
        if (line.startsWith(QLatin1String("texts:")))
            result.texts = line.mid(6).split(QLatin1Char('|'));
        else if (line.startsWith(QLatin1String("sizes:")))
            result.sizes = line.mid(6).split(QLatin1Char('|'));
        else if (line.startsWith(QLatin1String("fault: ")))
            result.faults << line.mid(7);
    }
    return result;
}

} // namespace

// An empty expected value means no translation is chosen, so the program stays in English.
void tst_Translations::chosenLanguage_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("expected");

    QTest::newRow("German") << QStringList {QStringLiteral("de-DE")} << "de";
    QTest::newRow("Swiss French") << QStringList {QStringLiteral("fr-CH"), QStringLiteral("fr")} << "fr";
    QTest::newRow("Mexican Spanish") << QStringList {QStringLiteral("es-MX")} << "es";
    QTest::newRow("English before German")
            << QStringList {QStringLiteral("en-GB"), QStringLiteral("de")} << "";
    QTest::newRow("C") << QStringList {QStringLiteral("C")} << "";
    QTest::newRow("POSIX") << QStringList {QStringLiteral("POSIX")} << "";
    QTest::newRow("untranslated, then French")
            << QStringList {QStringLiteral("it-IT"), QStringLiteral("fr-FR")} << "fr";
    QTest::newRow("untranslated only") << QStringList {QStringLiteral("it-IT"), QStringLiteral("ja")} << "";
    QTest::newRow("unknown, then French") << QStringList {QStringLiteral("xx"), QStringLiteral("fr")} << "fr";
    QTest::newRow("unknown with a country, then German")
            << QStringList {QStringLiteral("xx_YY"), QStringLiteral("de_DE.UTF-8")} << "de";
    QTest::newRow("unknown only") << QStringList {QStringLiteral("xx")} << "";
    // C stands before Spanish, so the search stops at C and the result is English.
    QTest::newRow("unknown, C, then Spanish")
            << QStringList {QStringLiteral("xx"), QStringLiteral("C"), QStringLiteral("es")} << "";
    QTest::newRow("C with a codeset") << QStringList {QStringLiteral("C.UTF-8"), QStringLiteral("de")} << "";
    QTest::newRow("English with a codeset")
            << QStringList {QStringLiteral("en_US.UTF-8"), QStringLiteral("de")} << "";
    QTest::newRow("nothing") << QStringList() << "";
}

void tst_Translations::chosenLanguage()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, expected);
    QCOMPARE(translationLanguage(uiLanguages), expected);
}

void tst_Translations::textsFitAndMenusHaveDistinctMnemonics_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("scale");

    // Four languages at two scales make eight rows, named like "de at 1x" or "C at 2x".
    for (const char *scale : {"1", "2"}) {
        for (const char *language : {"de", "fr", "es", ""}) {
            const QString name = QStringLiteral("%1 at %2x").arg(*language ? language : "C", scale);
            // Each language gets LANG "<code>.UTF-8"; the English row uses LANG=C with no
            // LANGUAGE.
            const QString lang = *language ? QStringLiteral("%1.UTF-8").arg(language) : QStringLiteral("C");
            QTest::newRow(qPrintable(name)) << language << lang << scale;
        }
    }
}

// Screenshots of each case go to PALVENOR_SCREENSHOTS when it names a folder.
void tst_Translations::textsFitAndMenusHaveDistinctMnemonics()
{
    QFETCH(QString, language);
    QFETCH(QString, lang);
    QFETCH(QString, scale);

    QProcessEnvironment environment = languageEnvironment(language, lang);
    // The scale is added after languageEnvironment(), because that function removes
    // QT_SCALE_FACTOR.
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), scale);
    const QString shots = qEnvironmentVariable("PALVENOR_SCREENSHOTS");
    if (!shots.isEmpty()) {
        // Each case gets its own subfolder, such as "de-2x" or "C-1x".
        const QString folder = QDir(shots).filePath(
                QStringLiteral("%1-%2x").arg(language.isEmpty() ? QStringLiteral("C") : language, scale));
        QDir().mkpath(folder);
        environment.insert(QStringLiteral("PALVENOR_SCREENSHOTS"), folder);
    }
    const ChildResult result = runChild(environment);
    QVERIFY2(result.faults.isEmpty(), qPrintable(result.faults.join(QLatin1Char('\n'))));
    QVERIFY(!result.texts.isEmpty());

    // No dialog larger than in English, nor a dock that asks for more room.
    QProcessEnvironment english = languageEnvironment(QString(), QStringLiteral("C"));
    english.insert(QStringLiteral("QT_SCALE_FACTOR"), scale);
    // The English run at the same scale supplies the upper limit for every size.
    const ChildResult designed = runChild(english);
    // The lists must be the same length because their entries are compared by position.
    QCOMPARE(result.sizes.size(), designed.sizes.size());
    for (int i = 0; i < result.sizes.size(); ++i) {
        // An entry such as "name=328x140" gives the width 328 and height 140; each must be no
        // larger than the English entry at the same position.
        const QString name = result.sizes.at(i).section(QLatin1Char('='), 0, 0);
        const QStringList size = result.sizes.at(i).section(QLatin1Char('='), 1).split(QLatin1Char('x'));
        const QStringList limit = designed.sizes.at(i).section(QLatin1Char('='), 1).split(QLatin1Char('x'));
        QVERIFY2(size.at(0).toInt() <= limit.at(0).toInt() && size.at(1).toInt() <= limit.at(1).toInt(),
                 qPrintable(QStringLiteral("%1 is %2, in English %3")
                                    .arg(name, result.sizes.at(i), designed.sizes.at(i))));
    }
}

void tst_Translations::englishTextsAsDesigned_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("lang");

    // Every row here is expected to produce the English texts.
    QTest::newRow("C locale") << ""
                              << "C";
    QTest::newRow("POSIX locale") << ""
                                  << "POSIX";
    QTest::newRow("English") << "en_GB"
                             << "en_GB.UTF-8";
    QTest::newRow("a language without a translation") << "it"
                                                      << "it_IT.UTF-8";
    // C chooses English wherever it stands first, as in gettext.
    QTest::newRow("C before French") << "C:fr"
                                     << "fr_FR.UTF-8";
    QTest::newRow("unknown, then C") << "xx:C:de"
                                     << "de_DE.UTF-8";
}

void tst_Translations::englishTextsAsDesigned()
{
    QFETCH(QString, language);
    QFETCH(QString, lang);

    const ChildResult result = runChild(languageEnvironment(language, lang));
    QVERIFY2(result.faults.isEmpty(), qPrintable(result.faults.join(QLatin1Char('\n'))));
    // Menu titles keep their '&' because child() records them unchanged.
    const QStringList designed = {QStringLiteral("&File"),
                                  QStringLiteral("&Decision"),
                                  QStringLiteral("&Help"),
                                  QStringLiteral("Criteria"),
                                  QStringLiteral("Option"),
                                  QStringLiteral("Low"),
                                  QStringLiteral("Importance"),
                                  QStringLiteral("High"),
                                  QStringLiteral("Criateria 3"),
                                  QStringLiteral("New project"),
                                  QStringLiteral("Please specify name:"),
                                  QStringLiteral("New decision"),
                                  QStringLiteral("Cancel")};
    // Each designed text must appear somewhere among the child's "texts:" entries.
    for (const QString &text : designed)
        QVERIFY2(result.texts.contains(text),
                 qPrintable(text + QLatin1String(" in ") + result.texts.join(QLatin1Char('|'))));
}

void tst_Translations::translatedTexts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("qtCancel");

    // LANGUAGE alone chooses, as gettext programs do, also under LANG=C.
    QTest::newRow("de") << "de"
                        << "C.UTF-8" << QStringList {QStringLiteral("&Datei"),
                                                     QStringLiteral("&Entscheidung"),
                                                     QStringLiteral("&Hilfe"),
                                                     QStringLiteral("Kriterium 3"),
                                                     QStringLiteral("Neue Entscheidung"),
                                                     QStringLiteral("Namen angeben:")}
                        << "Abbrechen";
    // Here LANG alone chooses French, because LANGUAGE is left unset.
    QTest::newRow("fr") << ""
                        << "fr_FR.UTF-8"
                        << QStringList {QStringLiteral("&Fichier"), QStringLiteral("&Décision"),
                                        QStringLiteral("A&ide"), QStringLiteral("Critère 3"),
                                        QStringLiteral("Nouvelle décision")}
                        << "Annuler";
    // The regional code es_MX is expected to lead to the Spanish texts.
    QTest::newRow("es") << "es_MX:en"
                        << "C"
                        << QStringList {QStringLiteral("&Archivo"), QStringLiteral("&Decisión"),
                                        QStringLiteral("A&yuda"), QStringLiteral("Criterio 3"),
                                        QStringLiteral("Nueva decisión")}
                        << "Cancelar";
    // A code that names no language is passed over.
    QTest::newRow("unknown, then fr")
            << "xx:fr"
            << "C" << QStringList {QStringLiteral("&Fichier"), QStringLiteral("Critère 3")} << "Annuler";
}

void tst_Translations::translatedTexts()
{
    QFETCH(QString, language);
    QFETCH(QString, lang);
    QFETCH(QStringList, expected);
    QFETCH(QString, qtCancel);

    // One child runs in the row's language; every expected text must appear among the texts it
    // printed.
    const ChildResult result = runChild(languageEnvironment(language, lang));
    QVERIFY2(result.faults.isEmpty(), qPrintable(result.faults.join(QLatin1Char('\n'))));
    for (const QString &text : expected)
        QVERIFY2(result.texts.contains(text),
                 qPrintable(text + QLatin1String(" in ") + result.texts.join(QLatin1Char('|'))));
    // Qt's own buttons follow when the Qt installation has its translations.
    const QString qtFolder = qtLibraryPath(QLibraryInfo::TranslationsPath);
    // Each row's name ends with the code of the language it shows.
    const QString code = QString::fromLatin1(QTest::currentDataTag()).section(QLatin1Char(' '), -1);
    // The check is made only when qtbase_<code>.qm exists; for "unknown, then fr" the code is
    // "fr".
    if (QFile::exists(QDir(qtFolder).filePath(QStringLiteral("qtbase_%1.qm").arg(code))))
        QVERIFY2(result.texts.contains(qtCancel), qPrintable(result.texts.join(QLatin1Char('|'))));
    else
        qInfo("No Qt translations in %s: Qt's buttons stay English", qPrintable(qtFolder));
}

namespace {

// The texts child's output: key -> text.
QMap<QString, QString> textsOf(const QString &language, const QString &lang, QString *failure)
{
    // On failure the message is written to *failure and an empty map is returned.
    const ProgramRun run =
            runProgram(QCoreApplication::applicationFilePath(), {QLatin1String(TextsChildArgument)},
                       languageEnvironment(language, lang));
    QMap<QString, QString> texts;
    if (run.status != 0) {
        *failure = QStringLiteral("the child failed: %1").arg(QString::fromLocal8Bit(run.err));
        return texts;
    }
    for (const QString &line : QString::fromUtf8(run.out).split(QLatin1Char('\n'))) {
        // The key is the part between "text:" and the first tab, and the text is the part after
        // that tab.
        if (line.startsWith(QLatin1String("text:")))
            texts.insert(line.mid(5).section(QLatin1Char('\t'), 0, 0), line.section(QLatin1Char('\t'), 1));
    }
    return texts;
}

// Whether line still says something once the words that every language
// shares are taken out: names, numbers, marks, and words spelt the same.
bool saysSomething(QString line, const QStringList &sameWords)
{
    // Each shared word is removed only as a whole word, after escaping it for the regular
    // expression.
    for (const QString &word : sameWords)
        line.remove(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(word))));
    // "Says something" means at least two ASCII letters in a row remain. "Trip" leaves nothing and
    // gives false; "Model A: score" with "Model A" removed leaves ": score" and gives true.
    return line.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2,}")));
}

} // namespace

void tst_Translations::noEnglishLeftInTranslatedWindows_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("sameWords");

    // The names of the decision, the program's and its maker's, and what
    // reads the same in English and the language.
    const QStringList names = {QStringLiteral("Trip"),     QStringLiteral("New laptop"),
                               QStringLiteral("Price"),    QStringLiteral("Below budget"),
                               QStringLiteral("Weight"),   QStringLiteral("Model A"),
                               QStringLiteral("Model B"),  QStringLiteral("Seen in a shop"),
                               QStringLiteral("Palvenor"), QStringLiteral("Korvell"),
                               QStringLiteral("korvell"),  QStringLiteral("org"),
                               QStringLiteral("FOLDER"),   QStringLiteral("trip"),
                               QStringLiteral("xml"),      QStringLiteral("XML"),
                               QStringLiteral("OK"),       QStringLiteral("CSV"),
                               QStringLiteral("PDF")};
    // Each language adds the words it spells exactly as English does.
    QTest::newRow("de") << "de" << names + QStringList {QStringLiteral("Option")};
    QTest::newRow("fr") << "fr"
                        << names +
                    QStringList {QStringLiteral("Option"),        QStringLiteral("Options"),
                                 QStringLiteral("Description"),   QStringLiteral("Importance"),
                                 QStringLiteral("Contributions"), QStringLiteral("Contribution"),
                                 QStringLiteral("Score")};
    QTest::newRow("es") << "es" << names + QStringList {QStringLiteral("Error"), QStringLiteral("No")};
}

// Every text of every window, dialog, menu, dock, tooltip and message box in
// the language against the same text in English: a line that is the same in
// both, and is more than names and numbers, was left in English.
void tst_Translations::noEnglishLeftInTranslatedWindows()
{
    QFETCH(QString, language);
    QFETCH(QStringList, sameWords);

    QString failure;
    // English comes from LANG=C, and the language from LANGUAGE with LANG=C.UTF-8.
    const QMap<QString, QString> english = textsOf(QString(), QStringLiteral("C"), &failure);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    const QMap<QString, QString> translated = textsOf(language, QStringLiteral("C.UTF-8"), &failure);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    // Enough of the window seen that a lost part would show.
    QVERIFY2(english.size() > 150, qPrintable(QString::number(english.size())));
    QVERIFY2(translated.size() > 150, qPrintable(QString::number(translated.size())));

    QStringList left;
    // A translated line counts as English when it matches any line of the English text under the
    // same key and still says something. A key that is missing in English yields one empty line,
    // which never says something.
    for (auto it = translated.cbegin(); it != translated.cend(); ++it) {
        const QStringList englishLines = english.value(it.key()).split(QStringLiteral("\\n"));
        for (const QString &line : it.value().split(QStringLiteral("\\n"))) {
            if (englishLines.contains(line) && saysSomething(line, sameWords))
                left << QStringLiteral("%1: %2").arg(it.key(), line);
        }
    }
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));

    // Numbers in sentences as the language writes them, in English as the
    // original texts do.
    QCOMPARE(english.value(QStringLiteral("numbers/score")), QStringLiteral("1250"));
    // In English the verdict ends with the gap between the two scores, 1250 - (-1250) = 2500.
    QVERIFY2(english.value(QStringLiteral("numbers/verdict")).endsWith(QLatin1String(" by 2500")),
             qPrintable(english.value(QStringLiteral("numbers/verdict"))));
    QVERIFY2(
            english.value(QStringLiteral("numbers/tip")).contains(QLatin1String(": score 1250, rank 1 of 2")),
            qPrintable(english.value(QStringLiteral("numbers/tip"))));
    // For "de", this locale writes 1250 as "1.250".
    const QLocale locale(language);
    // Spanish groups four digits in Qt 5's locale data but not in Qt 6's.
    const QString score = locale.toString(1250);
    QCOMPARE(translated.value(QStringLiteral("numbers/score")), score);
    QVERIFY2(translated.value(QStringLiteral("numbers/verdict")).contains(locale.toString(2500)),
             qPrintable(translated.value(QStringLiteral("numbers/verdict"))));
    QVERIFY2(translated.value(QStringLiteral("numbers/tip")).contains(score),
             qPrintable(translated.value(QStringLiteral("numbers/tip"))));
}

// Both child modes build their own QApplication inside child() or textsChild(); the test mode
// makes only a QCoreApplication, because the parent opens no window and leaves every window to its
// children.
int main(int argc, char *argv[])
{
    if (argc > 1 && std::strcmp(argv[1], ChildArgument) == 0) {
        Q_INIT_RESOURCE(palvenor);
        return child(argc, argv);
    }
    if (argc > 1 && std::strcmp(argv[1], TextsChildArgument) == 0) {
        Q_INIT_RESOURCE(palvenor);
        return textsChild(argc, argv);
    }
    QCoreApplication application(argc, argv);
    tst_Translations test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_translations.moc"
