#include "criteriaelement.h"
#include "decisionfile.h"
#include "headelement.h"
#include "invariants.h"
#include "mainwindow.h"
#include "modalscript.h"
#include "newdialog.h"
#include "ratingelement.h"
#include "tabelement.h"
#include "testsupport.h"
#include "textfilter.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHash>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// Steps per seed in a normal run; PALVENOR_RANDOM_STEPS overrides it for
// longer runs by hand.
constexpr int DefaultSteps = 750;

// Kept small so that every step stays cheap; what goes wrong with five
// criteria goes wrong with fifty.
constexpr int MaxPages = 4;
constexpr int MaxCriteria = 5;
constexpr int MaxOptions = 5;
// Every step reads back the files that may have been written.
constexpr int MaxFiles = 12;

const QStringList &names()
{
    static const QStringList list = {
            QString(),
            QStringLiteral("New decision"),
            QStringLiteral("new decision"),
            QStringLiteral("Trip"),
            QStringLiteral("Car & <bike>"),
            QStringLiteral("  "),
            QStringLiteral("%1 %2"),
            QStringLiteral("Say \"yes\""),
    };
    return list;
}

const QStringList &texts()
{
    static const QStringList list = {
            QString(),
            QStringLiteral("Price"),
            QStringLiteral("Weight & size"),
            QStringLiteral("<b>bold</b>"),
            QStringLiteral("say \"hi\" 'there'"),
            QStringLiteral("semi;colon;"),
            QStringLiteral("100% %1"),
            QString::fromUtf8("\xC3\x9Cnic\xC3\xB6"
                              "de \xE2\x82\xAC"),
            QStringLiteral("  spaces  "),
            QStringLiteral("x"),
    };
    return list;
}

// Pasted text with characters that no decision file can carry.
QString pastedText()
{
    return QString::fromUtf16(u"ctrl\u0001char\u001F;\uFFFEend");
}

// Types text key by key. QTest::keyClicks() only knows ASCII; other
// characters arrive as key events that carry just their text, as from an
// input method.
void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(widget, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Closes a modal widget that no script answers, so that a step that opens an
// unexpected box fails instead of hanging.
class Watchdog : public QObject
{
public:
    explicit Watchdog(std::function<bool()> answering)
        : m_answering(std::move(answering))
    {
        m_timer.setInterval(25);
        connect(&m_timer, &QTimer::timeout, this, &Watchdog::poll);
        m_timer.start();
    }

    QStringList takeUnexpected()
    {
        QStringList unexpected;
        unexpected.swap(m_unexpected);
        return unexpected;
    }

private:
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) {
            m_ticks = 0;
            return;
        }
        if (modal != m_seen) {
            m_seen = modal;
            m_ticks = 0;
        }
        // A script answers within a few milliseconds; a box left open for a
        // second with no answer to come was not expected. A script with
        // answers left gets longer: it cannot answer a box that one of its
        // own actions opened, and the step would otherwise hang.
        if (++m_ticks < (m_answering() ? 200 : 40))
            return;
        QString text;
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            text = box->text();
        m_unexpected << QStringLiteral("unexpected %1 \"%2\": %3")
                                .arg(QLatin1String(modal->metaObject()->className()), modal->windowTitle(),
                                     text);
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
    }

    std::function<bool()> m_answering;
    QTimer m_timer;
    QPointer<QWidget> m_seen;
    int m_ticks = 0;
    QStringList m_unexpected;
};

// What a page showed before a step, to tell what the step changed.
struct PageState
{
    QPointer<TabElement> decision;
    QString content;
    QString fileName;
    bool changed = false;
};

// Default names keep counting within a decision's life: the numbers that
// the next added criterion and option must get.
struct Numbering
{
    QPointer<TabElement> decision;
    int criteria = 0;
    int options = 0;
};

enum class SaveChoice { NewFile, Overwrite, RefuseOverwrite, Cancel };

// Drives one main window through random user actions and checks after every
// step what must hold whatever the user did.
class Session
{
public:
    Session(quint32 seed, const QString &folder)
        : m_seed(seed)
        , m_random(seed)
        , m_folder(folder)
        , m_watchdog([this] { return m_script && !m_script->finished(); })
    {
        m_window.resize(900, 600);
        m_window.show();
        m_tabs = m_window.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    }

    ~Session()
    {
        // Pages with unsaved changes would ask before the window goes.
        while (m_tabs->count() > 0) {
            QWidget *page = m_tabs->widget(0);
            m_tabs->removeTab(0);
            delete page;
        }
        runDeferredDeletes();
    }

    // Empty when every step passed, else the problem and the steps that led there.
    QString run(int steps)
    {
        for (int n = 1; n <= steps; ++n) {
            m_step = n;
            remember();
            m_script = std::make_unique<ModalScript>();
            m_expectedWrites.clear();
            m_touched.clear();
            QString problem = randomStep();
            if (problem.isEmpty() && !m_nestedProblems.isEmpty())
                problem = m_nestedProblems.join(QLatin1Char('\n'));
            m_nestedProblems.clear();
            if (problem.isEmpty() && !m_script->finished())
                problem = QStringLiteral("a box or dialog that the step expected did not appear");
            m_script.reset();
            runDeferredDeletes();
            const QStringList unexpected = m_watchdog.takeUnexpected();
            if (problem.isEmpty() && !unexpected.isEmpty())
                problem = unexpected.join(QLatin1Char('\n'));
            if (problem.isEmpty())
                problem = checkAll();
            if (problem.isEmpty())
                rememberHistory();
            if (!problem.isEmpty())
                return QStringLiteral("seed %1, step %2: %3\nreplay: PALVENOR_RANDOM_STEPS=%2 "
                                      "tst_randomsession \"randomSession:seed %1\"\n"
                                      "steps:\n%4")
                        .arg(QString::number(m_seed), QString::number(n), problem,
                             m_log.join(QLatin1Char('\n')));
        }
        return QString();
    }

private:
    int pick(int bound) { return bound > 0 ? int(m_random.bounded(bound)) : 0; }
    bool chance(int percent) { return pick(100) < percent; }
    template<typename T> T pickFrom(const QList<T> &list) { return list.at(pick(list.size())); }

    void log(const QString &what) { m_log << QStringLiteral("%1: %2").arg(QString::number(m_step), what); }

    TabElement *current() const { return m_window.currentDecision(); }
    QString where() const { return QStringLiteral("page %1").arg(m_tabs->currentIndex() + 1); }

    QAction *action(const char *name) const { return m_window.findChild<QAction *>(QLatin1String(name)); }

    Numbering &numbering(TabElement *decision)
    {
        for (Numbering &entry : m_numbering) {
            if (entry.decision == decision)
                return entry;
        }
        m_numbering.append(
                Numbering {decision, int(decision->criteria().size()), int(decision->options().size())});
        return m_numbering.last();
    }

    void remember()
    {
        m_before.clear();
        for (int i = 0; i < m_tabs->count(); ++i) {
            TabElement *decision = m_window.decisionAt(i);
            m_before.append(PageState {decision, decision ? decisionContent(decision) : QString(),
                                       decision ? decision->fileName() : QString(),
                                       decision && decision->isChanged()});
        }
        m_numbering.erase(std::remove_if(m_numbering.begin(), m_numbering.end(),
                                         [](const Numbering &entry) { return entry.decision.isNull(); }),
                          m_numbering.end());
    }

    // What each page showed at each step of its undo history, for undo and
    // redo to bring back. Steps after the end of a history are gone.
    void rememberHistory()
    {
        QHash<const TabElement *, QHash<int, QString>> kept;
        for (int i = 0; i < m_tabs->count(); ++i) {
            const TabElement *decision = m_window.decisionAt(i);
            QHash<int, QString> steps = m_history.value(decision);
            const QUndoStack *stack = decision->undoStack();
            for (auto it = steps.begin(); it != steps.end();) {
                if (it.key() > stack->count())
                    it = steps.erase(it);
                else
                    ++it;
            }
            steps.insert(stack->index(), decisionContent(decision));
            kept.insert(decision, steps);
        }
        m_history.swap(kept);
    }

    QString expectHistory(TabElement *decision, const QString &how)
    {
        const int index = decision->undoStack()->index();
        const QHash<int, QString> steps = m_history.value(decision);
        if (!steps.contains(index))
            return QString();
        const QString difference = differenceTo(steps.value(index), decisionContent(decision));
        if (!difference.isEmpty())
            return QStringLiteral("%1 to step %2 does not give what the decision was there: %3")
                    .arg(how, QString::number(index), difference);
        return QString();
    }

    const PageState *before(const TabElement *decision) const
    {
        for (const PageState &state : m_before) {
            if (state.decision == decision)
                return &state;
        }
        return nullptr;
    }

    QString randomStep()
    {
        struct Choice
        {
            int weight;
            QString (Session::*run)();
        };
        const int pages = m_tabs->count();
        TabElement *decision = current();
        const int criteria = decision ? decision->criteria().size() : 0;
        const int options = decision ? decision->options().size() : 0;
        const QVector<Choice> choices = {
                {pages < MaxPages ? (pages == 0 ? 30 : 4) : 0, &Session::newDecision},
                {decision && criteria < MaxCriteria ? 10 : 0, &Session::addCriterion},
                {decision && options < MaxOptions ? 10 : 0, &Session::addOption},
                {criteria > 0 ? 3 : 0, &Session::removeCriterion},
                {options > 0 ? 3 : 0, &Session::removeOption},
                {criteria > 0 ? 8 : 0, &Session::moveImportance},
                {criteria > 0 && options > 0 ? 16 : 0, &Session::moveRating},
                {criteria > 0 ? 4 : 0, &Session::editCriterionDescription},
                {options > 0 ? 4 : 0, &Session::editOptionDescription},
                {criteria > 0 && options > 0 ? 4 : 0, &Session::editRatingDescription},
                {decision && (decision->undoStack()->canUndo() || decision->undoStack()->canRedo()) ? 8 : 0,
                 &Session::undoOrRedo},
                {2, &Session::makeDecision},
                {3, &Session::save},
                {2, &Session::saveAs},
                {pages < MaxPages && !savedFiles().isEmpty() ? 3 : 0, &Session::open},
                {pages > 1 ? 3 : 0, &Session::dragTab},
                {pages > 1 ? 4 : 0, &Session::switchPage},
                {pages > 0 ? 3 : 0, &Session::closePage},
                {pages > 0 ? 1 : 0, &Session::closeWindow},
        };
        int total = 0;
        for (const Choice &choice : choices)
            total += choice.weight;
        int ticket = pick(total);
        for (const Choice &choice : choices) {
            if (ticket < choice.weight)
                return (this->*choice.run)();
            ticket -= choice.weight;
        }
        return QStringLiteral("no step to take");
    }

    // --- Steps ------------------------------------------------------------

    QString newDecision()
    {
        const int pages = m_tabs->count();
        action("actionNew")->trigger();
        QList<NewDialog *> dialogs;
        for (NewDialog *dialog : m_window.findChildren<NewDialog *>()) {
            if (dialog->isVisible())
                dialogs << dialog;
        }
        if (dialogs.size() != 1)
            return QStringLiteral("\"New...\" shows %1 dialogs").arg(dialogs.size());
        NewDialog *dialog = dialogs.first();
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit"));
        QString name = edit->text();
        if (chance(60)) {
            name = pickFrom(names());
            edit->clear();
            typeText(edit, name);
        }
        if (chance(10)) {
            log(QStringLiteral("new decision named \"%1\", cancelled").arg(name));
            QTest::keyClick(dialog, Qt::Key_Escape);
            if (m_tabs->count() != pages)
                return QStringLiteral("a cancelled \"New...\" added a page");
            return QString();
        }
        log(QStringLiteral("new decision named \"%1\"").arg(name));
        dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))
                ->button(QDialogButtonBox::Ok)
                ->click();

        const QString title = name.isEmpty() || name == QLatin1String("New decision")
                ? QStringLiteral("New decision %1").arg(pages + 1)
                : name;
        if (m_tabs->count() != pages + 1 || m_tabs->currentIndex() != pages)
            return QStringLiteral("the new page is not the last and current one");
        TabElement *decision = current();
        if (!decision || decision->title() != title)
            return QStringLiteral("the new decision is not titled \"%1\"").arg(title);
        numbering(decision);
        if (decision->isChanged() || !decision->fileName().isEmpty() || !decision->criteria().isEmpty() ||
            !decision->options().isEmpty())
            return QStringLiteral("the new decision is not empty and unchanged");
        return QString();
    }

    QString addCriterion()
    {
        TabElement *decision = current();
        m_touched << decision;
        const int count = decision->criteria().size();
        int number = ++numbering(decision).criteria;
        // The usual number, or the next one that no criterion shows yet.
        QStringList taken;
        for (const CriteriaElement *criterion : decision->criteria())
            taken << criterion->title();
        while (taken.contains(QStringLiteral("Criateria %1").arg(number)))
            ++number;
        log(QStringLiteral("add criterion on %1").arg(where()));
        QTest::mouseClick(decision->findChild<QToolButton *>(QStringLiteral("add_crit_button")),
                          Qt::LeftButton);
        const QList<CriteriaElement *> criteria = decision->criteria();
        if (criteria.size() != count + 1)
            return QStringLiteral("adding a criterion gives %1 criteria").arg(criteria.size());
        const CriteriaElement *added = criteria.last();
        const QString title = QStringLiteral("Criateria %1").arg(number);
        if (added->title() != title || added->value() != 3 || !added->description().isEmpty())
            return QStringLiteral("the new criterion is \"%1\" with importance %2, expected \"%3\" with 3")
                    .arg(added->title(), QString::number(added->value()), title);
        for (const RatingElement *cell : added->ratings()) {
            if (cell->value() != 0 || !cell->description().isEmpty())
                return QStringLiteral("a new cell is not empty");
        }
        return expectChanged(decision);
    }

    QString addOption()
    {
        TabElement *decision = current();
        m_touched << decision;
        const int count = decision->options().size();
        int number = ++numbering(decision).options;
        QStringList taken;
        for (const HeadElement *option : decision->options())
            taken << option->title();
        while (taken.contains(QStringLiteral("Option %1").arg(number)))
            ++number;
        log(QStringLiteral("add option on %1").arg(where()));
        QTest::mouseClick(decision->findChild<QToolButton *>(QStringLiteral("add_hed_button")),
                          Qt::LeftButton);
        const QList<HeadElement *> options = decision->options();
        if (options.size() != count + 1)
            return QStringLiteral("adding an option gives %1 options").arg(options.size());
        const HeadElement *added = options.last();
        const QString title = QStringLiteral("Option %1").arg(number);
        if (added->title() != title || !added->description().isEmpty() || added->value() != 0)
            return QStringLiteral("the new option is \"%1\", expected \"%2\"").arg(added->title(), title);
        return expectChanged(decision);
    }

    QString removeCriterion()
    {
        TabElement *decision = current();
        m_touched << decision;
        QList<CriteriaElement *> criteria = decision->criteria();
        const int index = pick(criteria.size());
        QStringList titles;
        for (const CriteriaElement *criterion : criteria)
            titles << criterion->title();
        log(QStringLiteral("remove criterion %1 (%2) on %3")
                    .arg(QString::number(index + 1), titles.at(index), where()));
        QTest::mouseClick(criteria.at(index)->findChild<QToolButton *>(QStringLiteral("toolButton")),
                          Qt::LeftButton);
        runDeferredDeletes();
        titles.removeAt(index);
        QStringList left;
        for (const CriteriaElement *criterion : decision->criteria())
            left << criterion->title();
        if (left != titles)
            return QStringLiteral("criteria left: %1, expected %2")
                    .arg(left.join(QLatin1String(", ")), titles.join(QLatin1String(", ")));
        return expectChanged(decision);
    }

    QString removeOption()
    {
        TabElement *decision = current();
        m_touched << decision;
        QList<HeadElement *> options = decision->options();
        const int index = pick(options.size());
        QStringList titles;
        for (const HeadElement *option : options)
            titles << option->title();
        log(QStringLiteral("remove option %1 (%2) on %3")
                    .arg(QString::number(index + 1), titles.at(index), where()));
        QTest::mouseClick(options.at(index)->findChild<QToolButton *>(QStringLiteral("toolButton")),
                          Qt::LeftButton);
        runDeferredDeletes();
        titles.removeAt(index);
        QStringList left;
        for (const HeadElement *option : decision->options())
            left << option->title();
        if (left != titles)
            return QStringLiteral("options left: %1, expected %2")
                    .arg(left.join(QLatin1String(", ")), titles.join(QLatin1String(", ")));
        return expectChanged(decision);
    }

    // Undoes a few steps with the window's undo, and maybe redoes them all,
    // which must give back exactly what there was; or redoes a few steps
    // that an earlier undo left.
    QString undoOrRedo()
    {
        TabElement *decision = current();
        m_touched << decision;
        QUndoStack *stack = decision->undoStack();
        const int start = stack->index();
        const int wanted = 1 + pick(3);
        if (stack->canRedo() && (!stack->canUndo() || chance(40))) {
            log(QStringLiteral("redo %1 steps on %2").arg(QString::number(wanted), where()));
            for (int i = 0; i < wanted; ++i)
                action("actionRedo")->trigger();
            if (stack->index() != qMin(start + wanted, stack->count()))
                return QStringLiteral("redo went from step %1 to %2")
                        .arg(QString::number(start), QString::number(stack->index()));
            return expectHistory(decision, QStringLiteral("redo"));
        }
        const bool redoAll = chance(60);
        log(QStringLiteral("undo %1 steps%2 on %3")
                    .arg(QString::number(wanted), redoAll ? QStringLiteral(" and redo them") : QString(),
                         where()));
        for (int i = 0; i < wanted; ++i)
            action("actionUndo")->trigger();
        const int undone = start - stack->index();
        if (undone != qMin(wanted, start))
            return QStringLiteral("undo went from step %1 to %2")
                    .arg(QString::number(start), QString::number(stack->index()));
        const QString problem = expectHistory(decision, QStringLiteral("undo"));
        if (!problem.isEmpty() || !redoAll)
            return problem;
        for (int i = 0; i < undone; ++i)
            action("actionRedo")->trigger();
        if (stack->index() != start)
            return QStringLiteral("redo went back to step %1, not %2")
                    .arg(QString::number(stack->index()), QString::number(start));
        return expectUnchanged(decision);
    }

    // Moves a slider by setValue() or by a key, as the user would.
    void moveSlider(QSlider *slider, const QString &what, const QList<Qt::Key> &keys)
    {
        if (chance(50)) {
            const int value = slider->minimum() - 2 + pick(slider->maximum() - slider->minimum() + 5);
            log(QStringLiteral("%1 to %2 on %3").arg(what, QString::number(value), where()));
            slider->setValue(value);
        } else {
            const Qt::Key key = pickFrom(keys);
            log(QStringLiteral("%1 by key %2 on %3").arg(what, QKeySequence(key).toString(), where()));
            QTest::keyClick(slider, key);
        }
    }

    QString moveImportance()
    {
        TabElement *decision = current();
        m_touched << decision;
        const QList<CriteriaElement *> criteria = decision->criteria();
        const int index = pick(criteria.size());
        CriteriaElement *criterion = criteria.at(index);
        auto *slider = criterion->findChild<QSlider *>(QStringLiteral("slider"));
        const int old = criterion->value();
        moveSlider(slider, QStringLiteral("importance of criterion %1").arg(index + 1),
                   {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End,
                    Qt::Key_PageUp, Qt::Key_PageDown});
        if (criterion->value() != slider->value())
            return QStringLiteral("the criterion's importance %1 is not its slider's %2")
                    .arg(QString::number(criterion->value()), QString::number(slider->value()));
        return criterion->value() != old ? expectEdited(decision) : expectUnchanged(decision);
    }

    QString moveRating()
    {
        TabElement *decision = current();
        m_touched << decision;
        const QList<CriteriaElement *> criteria = decision->criteria();
        const QList<HeadElement *> options = decision->options();
        const int row = pick(criteria.size());
        const int column = pick(options.size());
        RatingElement *cell = options.at(column)->ratings().value(row);
        if (!cell)
            return QStringLiteral("option %1 has no cell for criterion %2")
                    .arg(QString::number(column + 1), QString::number(row + 1));
        auto *slider = cell->findChild<QSlider *>(QStringLiteral("slider"));
        const int old = cell->value();
        const int oldScore = options.at(column)->value();
        moveSlider(slider, QStringLiteral("rating %1").arg(cell->title()),
                   {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End,
                    Qt::Key_PageUp, Qt::Key_PageDown});
        if (cell->value() != slider->value())
            return QStringLiteral("the cell's value %1 is not its slider's %2")
                    .arg(QString::number(cell->value()), QString::number(slider->value()));
        const int expectedScore = oldScore + (cell->value() - old) * criteria.at(row)->value();
        if (options.at(column)->value() != expectedScore)
            return QStringLiteral("the option scores %1 after the move, expected %2")
                    .arg(QString::number(options.at(column)->value()), QString::number(expectedScore));
        return cell->value() != old ? expectEdited(decision) : expectUnchanged(decision);
    }

    // How a line edit was edited: the text it should hold, and whether that
    // is an edit. Text cleared and typed back as it was in one run of typing
    // is none: the decision stays as changed or unchanged as it was.
    struct Typed
    {
        QString text;
        bool edited = false;
        // A paste of nothing but dropped characters marks the decision
        // changed although the text stays; tst_regressions keeps that case.
        // Here only the text is checked then.
        bool flagUnknown = false;
    };

    // Types, appends or pastes into a line edit.
    Typed typeInto(QLineEdit *edit, const QString &what)
    {
        const QString old = edit->text();
        const int way = pick(3);
        if (way == 0) {
            const QString text = pickFrom(texts());
            log(QStringLiteral("type \"%1\" into %2 on %3").arg(text, what, where()));
            edit->clear();
            typeText(edit, text);
            return {text, text != old};
        }
        if (way == 1) {
            const QString text = pickFrom(texts());
            log(QStringLiteral("append \"%1\" to %2 on %3").arg(text, what, where()));
            edit->end(false);
            typeText(edit, text);
            return {old + text, !text.isEmpty()};
        }
        // The filter drops the characters that no file can carry as the text
        // is pasted; a paste that ends with the text there was before is no
        // edit.
        log(QStringLiteral("paste control characters into %1 on %2").arg(what, where()));
        edit->selectAll();
        edit->insert(pastedText());
        const QString text = TextFilter::clean(pastedText());
        return {text, text != old, text == old};
    }

    QString editCriterionDescription()
    {
        TabElement *decision = current();
        m_touched << decision;
        const QList<CriteriaElement *> criteria = decision->criteria();
        const int index = pick(criteria.size());
        CriteriaElement *criterion = criteria.at(index);
        const Typed typed = typeInto(criterion->findChild<QLineEdit *>(QStringLiteral("description_edit")),
                                     QStringLiteral("criterion %1").arg(index + 1));
        if (criterion->description() != typed.text)
            return QStringLiteral("the criterion's description is \"%1\", expected \"%2\"")
                    .arg(criterion->description(), typed.text);
        if (typed.flagUnknown)
            return expectSameContent(decision);
        return typed.edited ? expectEdited(decision) : expectUnchanged(decision);
    }

    QString editOptionDescription()
    {
        TabElement *decision = current();
        m_touched << decision;
        const QList<HeadElement *> options = decision->options();
        const int index = pick(options.size());
        HeadElement *option = options.at(index);
        const Typed typed = typeInto(option->findChild<QLineEdit *>(QStringLiteral("description_edit")),
                                     QStringLiteral("option %1").arg(index + 1));
        if (option->description() != typed.text)
            return QStringLiteral("the option's description is \"%1\", expected \"%2\"")
                    .arg(option->description(), typed.text);
        if (typed.flagUnknown)
            return expectSameContent(decision);
        return typed.edited ? expectEdited(decision) : expectUnchanged(decision);
    }

    QString editRatingDescription()
    {
        TabElement *decision = current();
        m_touched << decision;
        const QList<CriteriaElement *> criteria = decision->criteria();
        const int row = pick(criteria.size());
        RatingElement *cell = criteria.at(row)->ratings().value(pick(decision->options().size()));
        if (!cell)
            return QStringLiteral("criterion %1 lacks a cell").arg(row + 1);
        const QString old = cell->description();
        const QString text = pickFrom(texts());
        const bool accept = chance(80);
        log(QStringLiteral("describe %1 as \"%2\" and %3 on %4")
                    .arg(cell->title(), text, accept ? QStringLiteral("OK") : QStringLiteral("Cancel"),
                         where()));
        QString prompt;
        m_script->then([&prompt, text, accept](QWidget *dialog) {
            if (auto *label = dialog->findChild<QLabel *>(QStringLiteral("label")))
                prompt = label->text();
            auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit"));
            auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
            if (!edit || !buttons) {
                dialog->close();
                return;
            }
            edit->clear();
            typeText(edit, text);
            buttons->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        });
        QTest::mouseClick(cell->findChild<QToolButton *>(QStringLiteral("title_button")), Qt::LeftButton);
        const QString expectedPrompt = QStringLiteral("Descrption for %1:").arg(cell->title());
        if (prompt != expectedPrompt)
            return QStringLiteral("the description dialog asks \"%1\", expected \"%2\"")
                    .arg(prompt, expectedPrompt);
        const QString expected = accept ? TextFilter::clean(text, TextFilter::NoSemicolon) : old;
        if (cell->description() != expected)
            return QStringLiteral("the cell's description is \"%1\", expected \"%2\"")
                    .arg(cell->description(), expected);
        return expected != old ? expectChanged(decision) : expectUnchanged(decision);
    }

    QString makeDecision()
    {
        TabElement *decision = current();
        log(QStringLiteral("make decision on %1").arg(decision ? where() : QStringLiteral("no page")));
        m_script->press(QMessageBox::Ok);
        action("actionMake_decision")->trigger();
        const QString title = decision ? QStringLiteral("Decision") : QStringLiteral("Error");
        const QString text =
                decision ? decision->decisionReport() : QStringLiteral("Please create new file first!");
        if (m_script->titles() != QStringList {title} || m_script->texts() != QStringList {text})
            return QStringLiteral("\"Make decision\" showed %1: %2, expected %3: %4")
                    .arg(m_script->titles().join(QLatin1Char('|')), m_script->texts().join(QLatin1Char('|')),
                         title, text);
        return QString();
    }

    QStringList savedFiles() const
    {
        QStringList files;
        const QDir dir(m_folder);
        for (const QString &name : dir.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name))
            files << dir.filePath(name);
        return files;
    }

    // Picks path in the next save dialog. When the file exists, the dialog
    // asks before replacing it from inside its own accept(), where the step's
    // script cannot answer: its timer does not fire again while one of its
    // actions runs. A script of its own answers that box.
    void chooseSaveFile(const QString &path, QMessageBox::StandardButton replace = QMessageBox::NoButton)
    {
        m_script->then([this, path, replace](QWidget *widget) {
            auto *dialog = qobject_cast<QFileDialog *>(widget);
            if (!dialog) {
                m_nestedProblems << QStringLiteral("expected the save dialog, got %1 \"%2\"")
                                            .arg(QLatin1String(widget->metaObject()->className()),
                                                 widget->windowTitle());
                widget->close();
                return;
            }
            ModalScript confirmation;
            if (replace != QMessageBox::NoButton)
                confirmation.press(replace);
            selectFileIn(dialog, path);
            static_cast<QDialog *>(dialog)->accept(); // protected in QFileDialog
            if (!confirmation.finished())
                m_nestedProblems
                        << QStringLiteral("the save dialog did not ask before replacing %1").arg(path);
            else if (replace != QMessageBox::NoButton &&
                     !confirmation.texts().value(0).contains(QFileInfo(path).fileName()))
                m_nestedProblems << QStringLiteral("the replace question reads \"%1\"")
                                            .arg(confirmation.texts().value(0));
            // Refusing to replace leaves the dialog open; the user then cancels it.
            if (dialog->isVisible())
                dialog->reject();
        });
    }

    // Answers the save dialog that the next command opens; returns the
    // file that should be written, or an empty string.
    QString answerSaveDialog(QString *how, bool allowOverwrite = true)
    {
        const QStringList existing = savedFiles();
        SaveChoice choice = SaveChoice(pick(4));
        if ((existing.isEmpty() || !allowOverwrite) &&
            (choice == SaveChoice::Overwrite || choice == SaveChoice::RefuseOverwrite))
            choice = SaveChoice::NewFile;
        if (choice == SaveChoice::NewFile && existing.size() >= MaxFiles)
            choice = allowOverwrite ? SaveChoice::Overwrite : SaveChoice::Cancel;
        switch (choice) {
        case SaveChoice::NewFile: {
            const QString path = QDir(m_folder).filePath(QStringLiteral("d%1.xml").arg(++m_files));
            *how = QStringLiteral("save to new %1").arg(QFileInfo(path).fileName());
            chooseSaveFile(path);
            return path;
        }
        case SaveChoice::Overwrite: {
            const QString path = pickFrom(existing);
            *how = QStringLiteral("save over %1").arg(QFileInfo(path).fileName());
            chooseSaveFile(path, QMessageBox::Yes);
            return path;
        }
        case SaveChoice::RefuseOverwrite: {
            const QString path = pickFrom(existing);
            *how = QStringLiteral("refuse to replace %1, cancel").arg(QFileInfo(path).fileName());
            chooseSaveFile(path, QMessageBox::No);
            return QString();
        }
        case SaveChoice::Cancel:
            break;
        }
        *how = QStringLiteral("cancel the save dialog");
        m_script->chooseFile(QString());
        return QString();
    }

    void rememberFile(TabElement *decision)
    {
        m_known.insert(decision, {decision, DecisionFile::stampOf(decision->fileName())});
    }

    // Whether saving decision to path must first ask about a file that
    // changed since the page last read or wrote it.
    bool changedOnDisk(const TabElement *decision, const QString &path) const
    {
        const KnownFile known = m_known.value(decision);
        const QFileInfo info(path);
        if (known.page != decision || !known.stamp.isValid() || !info.exists() ||
            info.canonicalFilePath() != known.stamp.path)
            return false;
        return DecisionFile::stampOf(path) != known.stamp;
    }

    // Answers that question when it is to come; returns the file that is
    // then written, or an empty string.
    QString answerChangedQuestion(const TabElement *decision, const QString &path, QString *how)
    {
        if (path.isEmpty() || !changedOnDisk(decision, path))
            return path;
        const bool overwrite = chance(50);
        *how += overwrite ? QStringLiteral(", changed on disk: overwrite")
                          : QStringLiteral(", changed on disk: keep it");
        m_script->press(overwrite ? QMessageBox::Yes : QMessageBox::No);
        return overwrite ? path : QString();
    }

    // What a successful or refused save must leave behind.
    QString expectSaved(TabElement *decision, const QString &path)
    {
        const PageState *old = before(decision);
        if (path.isEmpty()) {
            if (decision->isChanged() != old->changed || decision->fileName() != old->fileName)
                return QStringLiteral("a save that did not happen changed the decision's state");
            return QString();
        }
        rememberFile(decision);
        m_expectedWrites.insert(path, old->content);
        if (decision->isChanged() || decision->fileName() != path)
            return QStringLiteral("after saving to %1 the decision is %2 with file \"%3\"")
                    .arg(path,
                         decision->isChanged() ? QStringLiteral("changed") : QStringLiteral("unchanged"),
                         decision->fileName());
        return QString();
    }

    QString save()
    {
        TabElement *decision = current();
        if (!decision) {
            log(QStringLiteral("save without a page"));
            action("actionSave")->trigger();
            return QString();
        }
        m_touched << decision;
        QString path = decision->fileName();
        QString how = QStringLiteral("to its file");
        if (path.isEmpty())
            path = answerSaveDialog(&how);
        path = answerChangedQuestion(decision, path, &how);
        log(QStringLiteral("save %1, %2").arg(where(), how));
        action("actionSave")->trigger();
        return expectSaved(decision, path);
    }

    QString saveAs()
    {
        TabElement *decision = current();
        if (!decision) {
            log(QStringLiteral("save as without a page"));
            action("actionSave_as")->trigger();
            return QString();
        }
        m_touched << decision;
        QString how;
        const QString path = answerChangedQuestion(decision, answerSaveDialog(&how), &how);
        log(QStringLiteral("save %1 as: %2").arg(where(), how));
        action("actionSave_as")->trigger();
        return expectSaved(decision, path);
    }

    QString open()
    {
        const int pages = m_tabs->count();
        const bool cancel = chance(10);
        const QString path = cancel ? QString() : pickFrom(savedFiles());
        log(cancel ? QStringLiteral("cancel the open dialog")
                   : QStringLiteral("open %1").arg(QFileInfo(path).fileName()));
        m_script->chooseFile(path);
        action("actionOpen")->trigger();
        if (cancel)
            return m_tabs->count() == pages ? QString() : QStringLiteral("a cancelled open added a page");
        if (m_tabs->count() != pages + 1 || m_tabs->currentIndex() != pages)
            return QStringLiteral("opening did not add a current page");
        TabElement *decision = current();
        rememberFile(decision);
        numbering(decision);
        if (decision->fileName() != path || decision->isChanged())
            return QStringLiteral("the opened decision has file \"%1\" and is %2")
                    .arg(decision->fileName(),
                         decision->isChanged() ? QStringLiteral("changed") : QStringLiteral("unchanged"));
        const QString difference = differenceTo(m_contentOf.value(path), decisionContent(decision));
        if (!difference.isEmpty())
            return QStringLiteral("the opened decision differs from what was saved to %1: %2")
                    .arg(path, difference);
        return QString();
    }

    QString dragTab()
    {
        const int from = pick(m_tabs->count());
        const int to = pick(m_tabs->count());
        log(QStringLiteral("drag tab %1 to %2").arg(QString::number(from + 1), QString::number(to + 1)));
        QList<TabElement *> expected;
        for (int i = 0; i < m_tabs->count(); ++i)
            expected << m_window.decisionAt(i);
        expected.move(from, to);
        m_tabs->tabBar()->moveTab(from, to);
        for (int i = 0; i < m_tabs->count(); ++i) {
            if (m_window.decisionAt(i) != expected.at(i))
                return QStringLiteral("page %1 holds the wrong decision after the move").arg(i + 1);
        }
        return QString();
    }

    QString switchPage()
    {
        const int index = pick(m_tabs->count());
        log(QStringLiteral("switch to page %1").arg(index + 1));
        m_tabs->setCurrentIndex(index);
        return QString();
    }

    // Plans the answers to the close question of one changed decision; the
    // result tells whether the page should close and which file it writes.
    struct CloseAnswer
    {
        bool closes = true;
        QString path;
        QString how;
    };

    CloseAnswer answerCloseQuestion(TabElement *decision, bool allowOverwrite, bool allowOwnFile = true)
    {
        CloseAnswer answer;
        int which = pick(3);
        if (which == 2 && !allowOwnFile && !decision->fileName().isEmpty())
            which = 0;
        if (which == 0) {
            answer.how = QStringLiteral("No");
            m_script->press(QMessageBox::No);
        } else if (which == 1) {
            answer.closes = false;
            answer.how = QStringLiteral("Cancel");
            m_script->press(QMessageBox::Cancel);
        } else {
            m_script->press(QMessageBox::Yes);
            if (!decision->fileName().isEmpty()) {
                answer.how = QStringLiteral("Yes, to its file");
                answer.path = answerChangedQuestion(decision, decision->fileName(), &answer.how);
                answer.closes = !answer.path.isEmpty();
            } else {
                QString how;
                answer.path = answerSaveDialog(&how, allowOverwrite);
                answer.closes = !answer.path.isEmpty();
                answer.how = QStringLiteral("Yes, ") + how;
            }
        }
        return answer;
    }

    QString closePage()
    {
        const int index = pick(m_tabs->count());
        QPointer<TabElement> decision = m_window.decisionAt(index);
        m_touched << decision.data();
        const int pages = m_tabs->count();
        CloseAnswer answer;
        if (decision->isChanged())
            answer = answerCloseQuestion(decision, true);
        log(QStringLiteral("close page %1%2")
                    .arg(QString::number(index + 1),
                         decision->isChanged() ? QStringLiteral(", answer ") + answer.how : QString()));
        const bool asked = decision->isChanged();
        const QString title = decision->title();
        QTabBar *bar = m_tabs->tabBar();
        QWidget *button = bar->tabButton(index, QTabBar::RightSide);
        if (!button)
            button = bar->tabButton(index, QTabBar::LeftSide);
        if (!button)
            return QStringLiteral("page %1 has no close button").arg(index + 1);
        QTest::mouseClick(button, Qt::LeftButton);

        if (asked) {
            if (m_script->titles().value(0) != QLatin1String("Project changed") ||
                m_script->texts().value(0) !=
                        QStringLiteral("Do you want to save changes in %1?").arg(isolated(title)))
                return QStringLiteral("the close question was %1: %2")
                        .arg(m_script->titles().value(0), m_script->texts().value(0));
        } else if (m_script->answered() != 0) {
            return QStringLiteral("closing an unchanged page asked: %1")
                    .arg(m_script->titles().join(QLatin1Char('|')));
        }
        if (m_tabs->count() != (answer.closes ? pages - 1 : pages))
            return QStringLiteral("%1 pages after closing, expected %2")
                    .arg(QString::number(m_tabs->count()),
                         QString::number(answer.closes ? pages - 1 : pages));
        if (!answer.path.isEmpty())
            m_expectedWrites.insert(answer.path, before(decision)->content);
        runDeferredDeletes();
        if (answer.closes != decision.isNull())
            return answer.closes ? QStringLiteral("the closed page's decision still exists")
                                 : QStringLiteral("the page that stayed lost its decision");
        return QString();
    }

    QString closeWindow()
    {
        QList<QPointer<TabElement>> decisions;
        QList<CloseAnswer> answers;
        QStringList plan;
        QStringList written;
        for (int i = 0; i < m_tabs->count(); ++i) {
            TabElement *decision = m_window.decisionAt(i);
            m_touched << decision;
            decisions << decision;
            CloseAnswer answer;
            if (decision->isChanged()) {
                // One overwrite confirmation more would make the boxes to
                // expect depend on files written earlier in this same step;
                // so would saving a file that an earlier page writes.
                const QString own = QFileInfo(decision->fileName()).absoluteFilePath();
                answer = answerCloseQuestion(decision, false, !written.contains(own));
                if (!answer.path.isEmpty())
                    written << QFileInfo(answer.path).absoluteFilePath();
                plan << QStringLiteral("page %1: %2").arg(QString::number(i + 1), answer.how);
            }
            answers << answer;
        }
        log(QStringLiteral("close the window%1")
                    .arg(plan.isEmpty() ? QString()
                                        : QStringLiteral(", answer ") + plan.join(QLatin1String("; "))));
        m_window.close();
        bool allClosed = true;
        for (int i = 0; i < decisions.size(); ++i) {
            if (!answers.at(i).path.isEmpty())
                m_expectedWrites.insert(answers.at(i).path, before(decisions.at(i))->content);
            allClosed = allClosed && answers.at(i).closes;
        }
        if (m_window.isVisible() == allClosed)
            return allClosed ? QStringLiteral("the window stayed open with every page closed")
                             : QStringLiteral("the window closed with pages kept open");
        runDeferredDeletes();
        for (int i = 0; i < decisions.size(); ++i) {
            if (answers.at(i).closes != decisions.at(i).isNull())
                return QStringLiteral("page %1 %2")
                        .arg(QString::number(i + 1),
                             answers.at(i).closes ? QStringLiteral("was not closed")
                                                  : QStringLiteral("was closed"));
        }
        if (!m_window.isVisible())
            m_window.show(); // the user starts the program again
        return QString();
    }

    // --- Checks -------------------------------------------------------------

    QString expectChanged(TabElement *decision)
    {
        return decision->isChanged() ? QString()
                                     : QStringLiteral("the edit did not mark the decision changed");
    }

    // A run of keys or typing merges into one step, and a run that ends
    // where the decision was saved leaves none: a changed decision may then
    // be unchanged again. Otherwise an edit marks it changed.
    QString expectEdited(TabElement *decision)
    {
        const PageState *old = before(decision);
        if (old && old->changed && !decision->isChanged() && decision->undoStack()->isClean())
            return QString();
        return expectChanged(decision);
    }

    QString expectSameContent(TabElement *decision)
    {
        const PageState *old = before(decision);
        if (old && decisionContent(decision) != old->content)
            return QStringLiteral("a step that should change nothing changed the decision: %1")
                    .arg(differenceTo(old->content, decisionContent(decision)));
        return QString();
    }

    QString expectUnchanged(TabElement *decision)
    {
        const PageState *old = before(decision);
        if (!old)
            return QString();
        const QString problem = expectSameContent(decision);
        if (!problem.isEmpty())
            return problem;
        if (decision->isChanged() != old->changed)
            return QStringLiteral("a step that should change nothing marked the decision %1")
                    .arg(decision->isChanged() ? QStringLiteral("changed") : QStringLiteral("unchanged"));
        return QString();
    }

    static QString differenceTo(const QString &expected, const QString &actual)
    {
        const QStringList want = expected.split(QLatin1Char('\n'));
        const QStringList got = actual.split(QLatin1Char('\n'));
        for (int i = 0; i < qMax(want.size(), got.size()); ++i) {
            if (want.value(i) != got.value(i))
                return QStringLiteral("expected \"%1\", got \"%2\"").arg(want.value(i), got.value(i));
        }
        return QString();
    }

    // The content of a decision file, read as "Open..." reads it.
    static QString contentOfFile(const QByteArray &bytes)
    {
        TabElement decision;
        decision.setTitle(QStringLiteral("Loading..."));
        decision.fromXML(DecisionFile::decode(bytes));
        return decisionContent(&decision);
    }

    QString checkFiles()
    {
        const QStringList files = savedFiles();
        for (const QString &path : files) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                return QStringLiteral("cannot read %1").arg(path);
            const QByteArray bytes = file.readAll();
            const bool known = m_bytesOf.contains(path);
            if (known && m_bytesOf.value(path) == bytes && !m_expectedWrites.contains(path))
                continue;
            if (!m_expectedWrites.contains(path))
                return QStringLiteral("%1 was written, but no save to it was expected")
                        .arg(QFileInfo(path).fileName());
            const QString problem = readerProblem(bytes);
            if (!problem.isEmpty())
                return QStringLiteral("%1 does not read back: %2").arg(QFileInfo(path).fileName(), problem);
            const QString content = contentOfFile(bytes);
            const QString difference = differenceTo(m_expectedWrites.value(path), content);
            if (!difference.isEmpty())
                return QStringLiteral("%1 does not hold what the decision showed: %2")
                        .arg(QFileInfo(path).fileName(), difference);
            m_bytesOf.insert(path, bytes);
            m_contentOf.insert(path, content);
        }
        for (auto it = m_expectedWrites.cbegin(); it != m_expectedWrites.cend(); ++it) {
            if (!files.contains(it.key()))
                return QStringLiteral("%1 was not written").arg(it.key());
        }
        return QString();
    }

    QString checkAll()
    {
        if (QWidget *modal = QApplication::activeModalWidget())
            return QStringLiteral("a %1 \"%2\" is still open")
                    .arg(QLatin1String(modal->metaObject()->className()), modal->windowTitle());
        if (!m_window.findChildren<NewDialog *>().isEmpty())
            return QStringLiteral("a New decision dialog is left behind");

        for (int i = 0; i < m_tabs->count(); ++i) {
            TabElement *decision = m_window.decisionAt(i);
            if (!decision)
                return QStringLiteral("page %1 holds no decision").arg(i + 1);
            const QString problem = decisionProblem(decision);
            if (!problem.isEmpty())
                return QStringLiteral("page %1: %2").arg(QString::number(i + 1), problem);
            const QString caption =
                    decision->isChanged() ? decision->title() + QLatin1Char('*') : decision->title();
            // A tab shows "&&" as "&"; a single one would mark a shortcut key.
            if (m_tabs->tabText(i) != QString(caption).replace(QLatin1Char('&'), QLatin1String("&&")))
                return QStringLiteral("page %1 is labelled \"%2\", its decision's caption is \"%3\"")
                        .arg(QString::number(i + 1), m_tabs->tabText(i), caption);
            // Unchanged exactly when the history stands where it was saved.
            if (decision->isChanged() == decision->undoStack()->isClean())
                return QStringLiteral("page %1 is %2, its undo history %3")
                        .arg(QString::number(i + 1),
                             decision->isChanged() ? QStringLiteral("changed") : QStringLiteral("unchanged"),
                             decision->undoStack()->isClean() ? QStringLiteral("at the saved step")
                                                              : QStringLiteral("elsewhere"));
        }

        // Pages that the step did not act on must be as they were.
        for (const PageState &state : qAsConst(m_before)) {
            if (!state.decision || m_touched.contains(state.decision.data()))
                continue;
            if (decisionContent(state.decision) != state.content ||
                state.decision->isChanged() != state.changed || state.decision->fileName() != state.fileName)
                return QStringLiteral("the decision \"%1\" changed, though the step did not touch it")
                        .arg(state.decision->title());
        }
        return checkFiles();
    }

    MainWindow m_window;
    QTabWidget *m_tabs = nullptr;
    quint32 m_seed;
    QRandomGenerator m_random;
    QString m_folder;
    std::unique_ptr<ModalScript> m_script;
    Watchdog m_watchdog;
    int m_step = 0;
    int m_files = 0;
    QStringList m_log;
    QStringList m_nestedProblems;
    QVector<PageState> m_before;
    QVector<Numbering> m_numbering;
    QList<const TabElement *> m_touched;
    // What each page's file was when that page last read or wrote it.
    struct KnownFile
    {
        QPointer<TabElement> page;
        DecisionFile::Stamp stamp;
    };
    QHash<const TabElement *, KnownFile> m_known;
    QHash<QString, QString> m_expectedWrites;
    QHash<QString, QByteArray> m_bytesOf;
    QHash<QString, QString> m_contentOf;
    QHash<const TabElement *, QHash<int, QString>> m_history;
};

} // namespace

class TestRandomSession : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void randomSession_data();
    void randomSession();
};

namespace {

QtMessageHandler testMessageHandler = nullptr;

// Every fixed-size dialog makes the offscreen platform say that it cannot
// pass size hints on; thousands of such lines would bury a real warning.
void filterMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message == QLatin1String("This plugin does not support propagateSizeHints()"))
        return;
    testMessageHandler(type, context, message);
}

} // namespace

void TestRandomSession::initTestCase()
{
    Q_INIT_RESOURCE(palvenor);
    testMessageHandler = qInstallMessageHandler(filterMessages);
    useThrowawaySettings();
    // Closing the window is one of the random steps; the test goes on after it.
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestRandomSession::randomSession_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed : {1u, 2u, 3u, 5u, 8u, 13u, 21u, 34u})
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

void TestRandomSession::randomSession()
{
    QFETCH(quint32, seed);
    bool ok = false;
    int steps = qEnvironmentVariableIntValue("PALVENOR_RANDOM_STEPS", &ok);
    if (!ok || steps <= 0)
        steps = DefaultSteps;

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    Session session(seed, folder.path());
    const QString failure = session.run(steps);
    if (!failure.isEmpty())
        QFAIL(qPrintable(failure));
}

QTEST_MAIN(TestRandomSession)
#include "tst_randomsession.moc"
