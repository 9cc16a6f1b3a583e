#ifndef TABELEMENT_H
#define TABELEMENT_H

#include "decisionfile.h"
#include "editcommand.h"

#include <QElapsedTimer>
#include <QKeySequence>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QVector>
#include <QWidget>

#include <functional>
#include <memory>

struct DecisionSnapshot;
class CellGrid;
class CellMarks;
class DecisionReader;
class CriteriaElement;
class FloatingTitles;
class HeadElement;
class RatingElement;
class QUndoStack;

namespace Ui {
class TabElement;
}

// One open decision: the table of criteria, options and rating cells that
// fills a page of the main window, with its title, file and changed flag.
class TabElement : public QWidget
{
    Q_OBJECT

public:
    explicit TabElement(QWidget *parent = nullptr);
    ~TabElement() override;

    QString title() const { return m_title; }
    // The person gave the decision a new title: one undo step, and the
    // decision is changed. A title of blanks, or the same title, changes
    // nothing.
    void rename(const QString &title);
    QString fileName() const { return m_fileName; }
    int tabIndex() const { return m_tabIndex; }
    bool isChanged() const { return m_changed; }
    // What the decision's file was when this decision last read or wrote
    // it; invalid when it never did.
    DecisionFile::Stamp fileStamp() const { return m_fileStamp; }
    void setFileStamp(const DecisionFile::Stamp &stamp) { m_fileStamp = stamp; }
    // The text that toXML() gave is now stored in fileName: keeps the name
    // and what the file is now, and emits saved(). Called only once the
    // file is written; a save that failed calls nothing.
    void markSaved(const QString &fileName, const DecisionFile::Stamp &stamp);

    // The decision as XML text. Clears the changed flag when the text could
    // be written; ok (if given) tells whether it could, and reason (if given)
    // why not when the table is past the bounds a file can hold.
    QString toXML(bool *ok = nullptr, QString *reason = nullptr);
    // The same text, leaving the changed flag alone: the one writer behind
    // toXML() and the recovery copies.
    QString xmlText(bool *ok = nullptr, QString *reason = nullptr) const;

    // The criteria and options still in the table, in table order.
    QList<CriteriaElement *> criteria() const;
    QList<HeadElement *> options() const;

    // The decision's content as plain values, in table order. Without
    // the cells' descriptions (all left empty) it is quicker to take on big
    // tables; the criteria's and options' are always there, as their names
    // need them.
    enum SnapshotContent { WithDescriptions, WithoutDescriptions };
    DecisionSnapshot snapshot(SnapshotContent content = WithDescriptions) const;

    // The text that "Make decision" shows.
    QString decisionReport() const;

    // While fromXML() runs, pending events are processed; these let the
    // rest of the program see and stop a decision that is being read.
    bool isLoading() const { return m_loading; }
    void cancelLoading();
    // After fromXML(): whether the text was well-formed, and if not where
    // and why the reader stopped; a text past the bounds a file can hold
    // builds nothing, and the error says which bound.
    bool hasLoadError() const { return !m_loadError.isEmpty(); }
    QString loadError() const { return m_loadError; }
    // After fromXML(): whether the text held any element of a decision.
    // Without one (XML of another kind) the decision stays empty, and the
    // text is no decision file.
    bool foundDecision() const { return m_foundDecision; }
    // What fromXML() does, for a text that reader has read already: the
    // window reads a file before it builds a page for it, so that one past
    // the bounds is refused without a page.
    void readDecision(DecisionReader &reader);

    // Every edit of this decision as a step that can be undone and redone.
    // Reading a file is no step: the history starts after it. The stack is
    // clean exactly when the decision holds what was last saved or read.
    QUndoStack *undoStack() const { return m_undoStack; }
    // The keys of undo and redo, which the decision's text fields leave to
    // the window.
    static QList<QKeySequence> undoKeys();
    static QList<QKeySequence> redoKeys();

    // The tooltips of option titles, importance sliders and rating sliders
    // are asked for when they are about to show, from a source that knows
    // the decision's analysis; criterion and option are positions in table
    // order, -1 where none applies. The text is shown as written, the names
    // in it as typed; an empty text leaves the control its own tip.
    enum TipTarget { OptionTitle, Importance, Rating };
    using ToolTipSource = std::function<QString(TipTarget target, int criterion, int option)>;
    void setToolTipSource(ToolTipSource source);

    // Rating cells marked for the user's attention, as (criterion, option)
    // positions in table order; none leaves the table exactly as it is.
    void setMarkedCells(const QVector<QPair<int, int>> &cells);

    // What the undo steps (EditCommand, TableCommand) do to the table: set a
    // value or a text back or forth, take an element out of the table or put
    // it back, and delete an element that nothing can bring back any more.
    void applyEdit(EditCommand::Kind kind, QObject *target, const QVariant &value);
    void withdraw(QWidget *element);
    void restore(QWidget *element);
    void discardWithdrawn(QWidget *element);

    // Decisions of up to this many cells have every cell's controls from
    // the start; bigger ones build a cell's controls when it first comes
    // into view or is reached by the keyboard.
    static constexpr int CellsBuiltAtOnce = 100;
    // Builds the controls of every cell now: for whatever needs the whole
    // table on screen at once.
    void buildAllCells();

signals:
    // The caption for the decision's page: the title, with "*" while there
    // are unsaved changes. Emitted when the caption differs from the last
    // one sent, and once more at the end of every fromXML(); so it also
    // comes when reading ends and when a save clears the changed flag, but
    // a listener that means either of those listens to the signals below.
    void titleLoaded(QString p_Caption, int p_Index);
    // fromXML() or readDecision() has finished (or was stopped) and the
    // decision holds what was read: the title, the table, the changed flag
    // cleared and an empty history. Not emitted when the decision was
    // deleted while it was read.
    void loadingFinished();
    // The decision's text is stored in fileName(); see markSaved().
    void saved();
    // Emitted on every edit of the content (each time the decision is
    // marked changed), possibly many times for one user action.
    void contentChanged();
    // A short notice for the window's status bar.
    void statusMessage(QString p_Text);

public slots:
    void setTitle(QString value);
    void setFileName(QString value);
    void setTabIndex(int value);
    void setChanged(bool value);
    void makeDecision();
    void fromXML(QString p_XML);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;

private slots:
    void addCriteria();
    void addHeading();
    RatingElement *addRating(int p_Row, int p_Column);
    void removeCriteriaClicked(CriteriaElement *p_Element);
    void removeHeadClicked(HeadElement *p_Element);
    // The next edit is an undo step of its own, not part of the last one.
    void endEditRun();

private:
    void recordEdit(EditCommand::Kind kind, QObject *target, const QVariant &from, const QVariant &to);
    QString ratingEditText(EditCommand::Kind kind, const RatingElement *rating) const;
    void connectEdits(CriteriaElement *element);
    void connectEdits(HeadElement *element);
    void connectEdits(RatingElement *element);
    bool showToolTip(QWidget *control, const QPoint &globalPos);

    // False, with a status-bar notice naming the bound, when a table of this
    // size could no longer be saved and opened again.
    bool allowsTable(qint64 criteriaCount, qint64 optionsCount);
    CriteriaElement *createCriteria();
    HeadElement *createHeading();
    void addCriteriaRatings(CriteriaElement *p_Element);
    void addHeadingRatings(HeadElement *p_Element, const QList<int> &p_Values = QList<int>());
    RatingElement *placeRating(int p_Row, int p_Column);
    // The controls that a new option's and a new criterion's controls follow
    // in the focus chain, which runs in reading order: the add buttons, the
    // options from left to right, then each criterion followed by its cells.
    void orderCorner();
    QWidget *focusBeforeOption(HeadElement *p_Element) const;
    QWidget *focusBeforeCriterion(CriteriaElement *p_Element) const;
    // While a file is read: lets pending events run once reading has been
    // busy for a while, so that the window repaints and takes a Close. False
    // when reading must stop: cancelled, or this decision was deleted (then
    // nothing of it may be touched; callers check their own guard).
    bool runPendingEvents();
    // Builds the cells a small table has in full, or those of a big table
    // that are in view (and a cell around it, so that scrolling finds the
    // next ones ready).
    void buildCells();
    void buildVisibleCells();
    // Puts every control into the focus chain in reading order, in one pass.
    void orderFocusChain();
    // On a page that scrolls: keeps the options' titles in view at the top
    // while their row is scrolled out, and the criteria's at the leading
    // side while their column is; hidden while the table is in view.
    void updateFloatingTitles();
    void scheduleFloatingTitles();
    void bringIntoView(QWidget *element);

    Ui::TabElement *ui;
    QList<int> removedCriteriaIds;
    QList<int> removedOptionIds;
    QList<int> usedCriteriaIds;
    QList<int> usedOptionIds;
    // Where the elements and cells sit; keeps the four id lists above.
    std::unique_ptr<CellGrid> m_cells;
    QString m_fileName;
    DecisionFile::Stamp m_fileStamp;
    QString m_title;
    int m_tabIndex = -1;
    bool m_changed = false;

    QString m_caption;
    bool m_captionSent = false;
    bool m_loading = false;
    bool m_cancelLoading = false;
    QElapsedTimer m_sinceEvents;
    QString m_loadError;
    bool m_foundDecision = false;

    QUndoStack *m_undoStack = nullptr;
    // Set while the table changes in a way that is no edit of the user's
    // (an undo step is applied, an element is built), so nothing is recorded.
    bool m_applying = false;
    // Edits merge into one step only within one run.
    int m_editRun = 0;
    // The edit recorded last merged back into the state last saved; the
    // change notices that follow it are no change.
    bool m_editBackAtSaved = false;
    ToolTipSource m_toolTipSource;
    // On the page's view, over the table.
    QPointer<FloatingTitles> m_optionTitles;
    QPointer<FloatingTitles> m_criterionTitles;
    bool m_floatingTitlesDue = false;
    // Made when the first cell is marked.
    CellMarks *m_cellMarks = nullptr;
};

#endif // TABELEMENT_H
