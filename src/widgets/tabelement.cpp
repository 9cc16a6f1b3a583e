#include "tabelement.h"
#include "ui_tabelement.h"

#include "analysisreport.h"
#include "cellgrid.h"
#include "cellmarks.h"
#include "criteriaelement.h"
#include "decisionreader.h"
#include "decisionsnapshot.h"
#include "decisionwriter.h"
#include "defaulttitle.h"
#include "floatingtitles.h"
#include "focuschain.h"
#include "headelement.h"
#include "paintrequestsink.h"
#include "qtcompat.h"
#include "ratingelement.h"
#include "tablecommand.h"
#include "textfilter.h"
#include "tooltiptext.h"

#include <QApplication>
#include <QGridLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPointer>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QSlider>
#include <QTextDocument>
#include <QTextOption>
#include <QToolTip>
#include <QUndoStack>

#include <algorithm>
#include <limits>

// The trace of the changed flag; switch it on with
// QT_LOGGING_RULES="palvenor.changed.debug=true".
Q_LOGGING_CATEGORY(lcChanged, "palvenor.changed", QtInfoMsg)

namespace {

// A reader that has been busy this long lets the window repaint and take a
// Close before it goes on.
constexpr int EventIntervalMs = 50;

// Shows a batch of new cells with the grid's layout switched off and lays the
// grid out once afterwards: otherwise every cell that is shown makes the
// whole grid lay itself out again. The new cells are painted together too.
class CellBatch
{
public:
    explicit CellBatch(QWidget *grid)
        : m_grid(grid)
        , m_wasEnabled(grid->layout()->isEnabled())
    {
        grid->layout()->setEnabled(false);
    }
    ~CellBatch()
    {
        // Events that ran while a file was read may have closed the page.
        if (!m_grid)
            return;
        m_grid->layout()->setEnabled(m_wasEnabled);
        m_grid->layout()->invalidate();
        PaintRequestSink::paintAtOnce(m_grid);
    }
    CellBatch(const CellBatch &) = delete;
    CellBatch &operator=(const CellBatch &) = delete;

private:
    QPointer<QWidget> m_grid;
    bool m_wasEnabled;
};

// The last control of a criterion's row: its last shown cell, or itself.
QWidget *lastControlOfRow(const CriteriaElement *criterion)
{
    const QList<RatingElement *> &row = criterion->ratings();
    for (int i = row.size() - 1; i >= 0; --i) {
        if (row.at(i) && !row.at(i)->isHidden())
            return row.at(i)->lastControl();
    }
    return criterion->lastControl();
}

// The default title with the given number, or with the next number that no
// element of the kind shows yet: numbers restart from the elements read when
// a decision is opened, so the given one may be taken already.
QString freeTitle(const QString &pattern, int number, const QStringList &taken)
{
    QString title = pattern.arg(number);
    while (taken.contains(title))
        title = pattern.arg(++number);
    return title;
}

// Where the text of a field stops differing from what it was, counted in
// its new text: the end of what was typed back in or taken out.
int endOfChange(const QString &before, const QString &after)
{
    const int shorter = int(std::min(before.size(), after.size()));
    int prefix = 0;
    while (prefix < shorter && before.at(prefix) == after.at(prefix))
        ++prefix;
    int suffix = 0;
    while (suffix < shorter - prefix &&
           before.at(before.size() - 1 - suffix) == after.at(after.size() - 1 - suffix))
        ++suffix;
    return int(after.size()) - suffix;
}

// After an undo or redo of typing the cursor stands where the typing was,
// so that typing on continues there.
void placeCursorAtChange(QWidget *element, const QString &before)
{
    auto *edit = element->findChild<QLineEdit *>(QStringLiteral("description_edit"));
    edit->setCursorPosition(endOfChange(before, edit->text()));
}

} // namespace

TabElement::TabElement(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::TabElement)
{
    ui->setupUi(this);
    m_cells =
            std::make_unique<CellGrid>(ui->verticalLayout, ui->horizontalLayout, ui->gridLayout_2,
                                       usedCriteriaIds, removedCriteriaIds, usedOptionIds, removedOptionIds);
    connect(ui->add_crit_button, &QToolButton::clicked, this, &TabElement::addCriteria);
    connect(ui->add_hed_button, &QToolButton::clicked, this, &TabElement::addHeading);
    ui->horizontalLayout->setAlignment(Qt::AlignLeft);
    ui->verticalLayout->setAlignment(Qt::AlignTop);
    ui->gridLayout_2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_changed = false;

    m_undoStack = new QUndoStack(this);
    // Undo and redo move the decision to or from the state last saved.
    connect(m_undoStack, &QUndoStack::cleanChanged, this, [this](bool clean) {
        if (clean == m_changed)
            setChanged(!clean);
    });
    connect(m_undoStack, &QUndoStack::indexChanged, this, [this] { m_editBackAtSaved = false; });
    // Renames, removals and their undo move or change the floating titles.
    connect(this, &TabElement::contentChanged, this, &TabElement::scheduleFloatingTitles);
    // Moving on to another field or slider ends a run of typing or keys.
    connect(qApp, &QApplication::focusChanged, this, &TabElement::endEditRun);

    // Icon-only buttons: a name for screen readers and a tooltip for the eye.
    ui->add_crit_button->setAccessibleName(tr("Add criterion"));
    ui->add_crit_button->setToolTip(tr("Add criterion"));
    ui->add_crit_button->setAccessibleDescription(tr("Adds a criterion at the bottom of the table"));
    ui->add_hed_button->setAccessibleName(tr("Add option"));
    ui->add_hed_button->setToolTip(tr("Add option"));
    ui->add_hed_button->setAccessibleDescription(tr("Adds an option at the right of the table"));
    orderCorner();
}

TabElement::~TabElement()
{
    // The cells would otherwise die in the base class's destructor, after
    // this object is gone, and their last change notices would reach it
    // through their criteria. Delete them while everything they reach is
    // still alive, and keep those notices from leaving the dying decision.
    blockSignals(true);
    // A decision that is a window of its own loses the focus while the base
    // class's destructor hides it; the notice must not reach this part of it.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    m_loading = false;
    // They live on the page's view, which may outlive this decision.
    delete m_optionTitles;
    delete m_criterionTitles;
    delete ui->rating_widget;
    // The steps delete the elements they hold out of the table.
    delete m_undoStack;
    m_undoStack = nullptr;
    delete ui;
}

bool TabElement::event(QEvent *event)
{
    // Qt leaves the focus chain alone where it already leads from the first
    // widget to the second, also when it only does so by wrapping around from
    // the end of a window to its start. A decision built on its own and then
    // put into a page loses that wrap, so the corner is ordered again there.
    if (event->type() == QEvent::ParentChange)
        orderCorner();
    const bool result = QWidget::event(event);
    switch (event->type()) {
    // Scrolling the page moves the decision: the cells that come into view
    // get their controls before the frame that shows them is painted.
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
        buildVisibleCells();
        updateFloatingTitles();
        break;
    case QEvent::Hide:
        updateFloatingTitles();
        break;
    case QEvent::LayoutDirectionChange:
        scheduleFloatingTitles();
        break;
    case QEvent::ParentChange:
        if (parentWidget())
            parentWidget()->installEventFilter(this);
        break;
    default:
        break;
    }
    return result;
}

void TabElement::orderCorner()
{
    // The corner reads top to bottom: "Option" with its button first.
    setTabOrder(ui->add_hed_button, ui->add_crit_button);
}

void TabElement::setTitle(QString value)
{
    m_title = TextFilter::clean(value);
}

void TabElement::rename(const QString &title)
{
    const QString from = m_title;
    const QString to = TextFilter::clean(title);
    if (to.trimmed().isEmpty() || to == from || m_loading)
        return;
    setTitle(to);
    recordEdit(EditCommand::DecisionTitle, this, from, to);
    setChanged(true);
}

void TabElement::setFileName(QString value)
{
    m_fileName = value;
}

void TabElement::markSaved(const QString &fileName, const DecisionFile::Stamp &stamp)
{
    m_fileName = fileName;
    m_fileStamp = stamp;
    emit saved();
}

void TabElement::setTabIndex(int value)
{
    m_tabIndex = value;
}

void TabElement::setChanged(bool value)
{
    const bool edited = value;
    if (m_undoStack) {
        if (!value) {
            m_undoStack->setClean();
            m_editBackAtSaved = false;
        } else if (!m_applying && m_undoStack->isClean()) {
            // Edits are recorded before they report the change, so an edit
            // lands here with the stack clean only when it went back to what
            // was saved, such as a rating moved up and down again in one run.
            // Any other change that no undo step records (such as a save that
            // failed after its text was taken) leaves the saved state unknown.
            if (m_editBackAtSaved)
                value = false;
            else
                m_undoStack->resetClean();
        }
    }
    m_changed = value;
    const QString caption = value ? m_title + QLatin1Char('*') : m_title;
    // Every cell edit lands here; relabelling the page with the same text
    // again would only cost time on big tables.
    if (!m_captionSent || caption != m_caption) {
        m_caption = caption;
        m_captionSent = true;
        emit titleLoaded(caption, m_tabIndex);
    }
    qCDebug(lcChanged) << value;
    if (edited)
        emit contentChanged();
}

QList<CriteriaElement *> TabElement::criteria() const
{
    return m_cells->criteria();
}

QList<HeadElement *> TabElement::options() const
{
    return m_cells->options();
}

CriteriaElement *TabElement::createCriteria()
{
    auto *element = new CriteriaElement(ui->criteria_widget);
    connect(element, &CriteriaElement::changed, this, &TabElement::setChanged);
    m_cells->append(element);
    connect(element, &CriteriaElement::removeClicked, this, &TabElement::removeCriteriaClicked);
    connectEdits(element);
    element->show();
    // A file being read has its focus chain made in one pass at the end.
    if (!m_loading)
        element->placeInFocusChain(focusBeforeCriterion(element));
    return element;
}

HeadElement *TabElement::createHeading()
{
    auto *element = new HeadElement(ui->heading_widget);
    connect(element, &HeadElement::removeClicked, this, &TabElement::removeHeadClicked);
    connect(element, &HeadElement::changed, this, &TabElement::setChanged);
    connectEdits(element);
    m_cells->append(element);
    element->show();
    if (!m_loading)
        element->placeInFocusChain(focusBeforeOption(element));
    return element;
}

bool TabElement::allowsTable(qint64 criteriaCount, qint64 optionsCount)
{
    QString notice;
    switch (DecisionFile::limitPassed(criteriaCount, optionsCount, criteriaCount * optionsCount)) {
    case DecisionFile::Limit::None:
        return true;
    case DecisionFile::Limit::Criteria:
        notice = tr("A decision holds at most %1 criteria.").arg(DecisionFile::MaxCriteria);
        break;
    case DecisionFile::Limit::Options:
        notice = tr("A decision holds at most %1 options.").arg(DecisionFile::MaxOptions);
        break;
    case DecisionFile::Limit::Ratings:
        notice = tr("A decision holds at most %1 ratings.").arg(DecisionFile::MaxCells);
        break;
    }
    emit statusMessage(notice);
    return false;
}

void TabElement::addCriteria()
{
    if (!allowsTable(criteria().size() + 1, options().size()))
        return;
    CriteriaElement *element = nullptr;
    {
        QScopedValueRollback<bool> building(m_applying, true);
        element = createCriteria();
        QStringList taken;
        for (const CriteriaElement *criterion : criteria())
            taken << criterion->title();
        element->setTitle(
                freeTitle(DefaultTitle::pattern(DefaultTitle::Criterion), element->tableId() + 1, taken));
        addCriteriaRatings(element);
        buildCells();
    }
    m_undoStack->push(
            new TableCommand(this, element, TableCommand::Add, tr("Add criterion %1").arg(element->title())));
    setChanged(true);
    adjustSize();
}

void TabElement::addHeading()
{
    if (!allowsTable(criteria().size(), options().size() + 1))
        return;
    HeadElement *element = nullptr;
    {
        QScopedValueRollback<bool> building(m_applying, true);
        element = createHeading();
        QStringList taken;
        for (const HeadElement *option : options())
            taken << option->title();
        element->setTitle(
                freeTitle(DefaultTitle::pattern(DefaultTitle::Option), element->tableId() + 1, taken));
        addHeadingRatings(element);
        buildCells();
    }
    m_undoStack->push(
            new TableCommand(this, element, TableCommand::Add, tr("Add option %1").arg(element->title())));
    setChanged(true);
    adjustSize();
}

void TabElement::addCriteriaRatings(CriteriaElement *p_Element)
{
    CellBatch batch(ui->rating_widget);
    const QList<HeadElement *> row = options();
    QWidget *previous = p_Element->lastControl();
    for (HeadElement *option : row) {
        RatingElement *rating = addRating(p_Element->tableId(), option->tableId());
        m_cells->join(rating, p_Element, option);
        if (!m_loading)
            previous = rating->placeInFocusChain(previous);
    }
}

void TabElement::addHeadingRatings(HeadElement *p_Element, const QList<int> &p_Values)
{
    CellBatch batch(ui->rating_widget);
    const QList<CriteriaElement *> column = criteria();
    // Values that the option is about to take, one per cell, go into each
    // cell before it is first laid out, so that its value label is measured
    // once instead of again when the table is shown.
    const bool preset = p_Values.size() == column.size();
    for (int i = 0; i < column.size(); ++i) {
        CriteriaElement *criterion = column.at(i);
        RatingElement *rating = placeRating(criterion->tableId(), p_Element->tableId());
        if (preset)
            rating->setValue(p_Values.at(i));
        rating->show();
        if (!m_loading)
            rating->placeInFocusChain(lastControlOfRow(criterion));
        m_cells->join(rating, criterion, p_Element);
        // A long column of a file being read takes long enough to let the
        // window repaint in between. Stopped, the option keeps the cells it
        // has: its page is being closed.
        if (m_loading && !runPendingEvents())
            return;
    }
}

RatingElement *TabElement::addRating(int p_Row, int p_Column)
{
    RatingElement *rating = placeRating(p_Row, p_Column);
    rating->show();
    return rating;
}

RatingElement *TabElement::placeRating(int p_Row, int p_Column)
{
    auto *rating = new RatingElement(ui->rating_widget, RatingElement::BuildWhenShown);
    connectEdits(rating);
    m_cells->place(rating, p_Row, p_Column);
    // Titled before it is shown, so that its labels are measured once.
    rating->setTitle(tr("C%1 O%2").arg(p_Row + 1).arg(p_Column + 1));
    return rating;
}

QWidget *TabElement::focusBeforeOption(HeadElement *p_Element) const
{
    if (const HeadElement *previous = m_cells->shownOptionBefore(p_Element))
        return previous->lastControl();
    return ui->add_crit_button;
}

QWidget *TabElement::focusBeforeCriterion(CriteriaElement *p_Element) const
{
    if (const CriteriaElement *previous = m_cells->shownCriterionBefore(p_Element))
        return lastControlOfRow(previous);
    if (const HeadElement *lastOption = m_cells->shownOptionBefore(nullptr))
        return lastOption->lastControl();
    return ui->add_crit_button;
}

void TabElement::removeCriteriaClicked(CriteriaElement *p_Element)
{
    if (!p_Element || m_cells->isTakenOut(p_Element))
        return;
    const QString title = p_Element->title();
    m_undoStack->push(
            new TableCommand(this, p_Element, TableCommand::Remove, tr("Remove criterion %1").arg(title)));
    emit statusMessage(
            tr("Removed criterion %1. Ctrl+Z brings it back.").arg(AnalysisReport::isolated(title)));
}

void TabElement::removeHeadClicked(HeadElement *p_Element)
{
    if (!p_Element || m_cells->isTakenOut(p_Element))
        return;
    const QString title = p_Element->title();
    m_undoStack->push(
            new TableCommand(this, p_Element, TableCommand::Remove, tr("Remove option %1").arg(title)));
    emit statusMessage(tr("Removed option %1. Ctrl+Z brings it back.").arg(AnalysisReport::isolated(title)));
}

void TabElement::withdraw(QWidget *element)
{
    QScopedValueRollback<bool> applying(m_applying, true);
    ++m_editRun;
    // The cells leave the table at once, so that whatever reads it next (a
    // save, the report) sees it without them, also before the event loop runs
    // again.
    QList<RatingElement *> cells;
    if (auto *criterion = qobject_cast<CriteriaElement *>(element)) {
        m_cells->takeOut(criterion);
        cells = criterion->ratings();
    } else if (auto *option = qobject_cast<HeadElement *>(element)) {
        m_cells->takeOut(option);
        cells = option->ratings();
    }
    for (RatingElement *cell : qAsConst(cells))
        cell->hide();
    element->hide();
    setChanged(true);
}

DecisionSnapshot TabElement::snapshot(SnapshotContent content) const
{
    const bool descriptions = content == WithDescriptions;
    DecisionSnapshot snapshot;
    snapshot.title = m_title;
    const QList<CriteriaElement *> column = criteria();
    const QList<HeadElement *> row = options();

    snapshot.options.reserve(row.size());
    for (const HeadElement *option : row)
        snapshot.options.append({option->title(), option->description()});
    snapshot.criteria.reserve(column.size());
    snapshot.ratings.reserve(column.size());
    snapshot.cellDescriptions.reserve(column.size());
    for (const CriteriaElement *criterion : column) {
        snapshot.criteria.append(
                {criterion->title(), criterion->description(), criterion->value(), criterion->tableId()});
        snapshot.ratings.append(QVector<int>(row.size(), 0));
        if (descriptions)
            snapshot.cellDescriptions.append(QVector<QString>(row.size()));
    }

    const QVector<QVector<const RatingElement *>> cells = m_cells->cells(column, row);
    for (int c = 0; c < column.size(); ++c) {
        for (int o = 0; o < row.size(); ++o) {
            const RatingElement *rating = cells.at(c).at(o);
            if (!rating)
                continue;
            snapshot.ratings[c][o] = rating->value();
            if (descriptions)
                snapshot.cellDescriptions[c][o] = rating->description();
        }
    }
    return snapshot;
}

void TabElement::restore(QWidget *element)
{
    QScopedValueRollback<bool> applying(m_applying, true);
    ++m_editRun;
    {
        CellBatch batch(ui->rating_widget);
        QList<RatingElement *> cells;
        if (auto *criterion = qobject_cast<CriteriaElement *>(element)) {
            m_cells->putBack(criterion);
            cells = criterion->ratings();
        } else if (auto *option = qobject_cast<HeadElement *>(element)) {
            m_cells->putBack(option);
            cells = option->ratings();
        }
        for (RatingElement *cell : qAsConst(cells))
            cell->show();
        element->show();
    }
    // Laid out again first, so that the cells are built where they are now.
    buildCells();
    setChanged(true);
    adjustSize();
}

void TabElement::discardWithdrawn(QWidget *element)
{
    // The element left the table long ago: its cells' last notices are no
    // edit. The element's id stays among the removed ones, never reused.
    const auto silence = [](const QList<RatingElement *> &cells) {
        for (RatingElement *cell : cells)
            disconnect(cell, &RatingElement::changed, nullptr, nullptr);
    };
    if (auto *criterion = qobject_cast<CriteriaElement *>(element)) {
        silence(criterion->ratings());
        criterion->removeRatings();
    } else if (auto *option = qobject_cast<HeadElement *>(element)) {
        silence(option->ratings());
        option->removeRatings();
    }
    element->deleteLater();
}

void TabElement::connectEdits(CriteriaElement *element)
{
    connect(element, &CriteriaElement::valueEdited, this,
            [this, element](int from, int to) { recordEdit(EditCommand::Importance, element, from, to); });
    connect(element, &CriteriaElement::descriptionEdited, this,
            [this, element](const QString &from, const QString &to) {
                recordEdit(EditCommand::CriterionDescription, element, from, to);
            });
    connect(element, &CriteriaElement::titleEdited, this,
            [this, element](const QString &from, const QString &to) {
                recordEdit(EditCommand::CriterionTitle, element, from, to);
            });
    connect(element, &CriteriaElement::editRunEnded, this, &TabElement::endEditRun);
    // The text field's own undo would take the keys of the decision's.
    element->findChild<QLineEdit *>(QStringLiteral("description_edit"))->installEventFilter(this);
    element->findChild<QSlider *>(QStringLiteral("slider"))->installEventFilter(this);
}

void TabElement::connectEdits(HeadElement *element)
{
    connect(element, &HeadElement::descriptionEdited, this,
            [this, element](const QString &from, const QString &to) {
                recordEdit(EditCommand::OptionDescription, element, from, to);
            });
    connect(element, &HeadElement::titleEdited, this,
            [this, element](const QString &from, const QString &to) {
                recordEdit(EditCommand::OptionTitle, element, from, to);
            });
    connect(element, &HeadElement::editRunEnded, this, &TabElement::endEditRun);
    element->findChild<QLineEdit *>(QStringLiteral("description_edit"))->installEventFilter(this);
    element->findChild<QLabel *>(QStringLiteral("title_label"))->installEventFilter(this);
}

void TabElement::connectEdits(RatingElement *element)
{
    connect(element, &RatingElement::valueEdited, this,
            [this, element](int from, int to) { recordEdit(EditCommand::RatingValue, element, from, to); });
    connect(element, &RatingElement::descriptionEdited, this,
            [this, element](const QString &from, const QString &to) {
                recordEdit(EditCommand::RatingDescription, element, from, to);
            });
    connect(element, &RatingElement::editRunEnded, this, &TabElement::endEditRun);
    element->watchControls(this);
}

void TabElement::setToolTipSource(ToolTipSource source)
{
    m_toolTipSource = std::move(source);
}

void TabElement::setMarkedCells(const QVector<QPair<int, int>> &cells)
{
    if (cells.isEmpty()) {
        if (m_cellMarks) {
            m_cellMarks->setMarks({});
            m_cellMarks->hide();
        }
        return;
    }
    const QList<CriteriaElement *> column = criteria();
    const QList<HeadElement *> row = options();
    QVector<QPair<int, int>> marks;
    marks.reserve(cells.size());
    for (const QPair<int, int> &cell : cells) {
        if (cell.first >= 0 && cell.first < column.size() && cell.second >= 0 && cell.second < row.size())
            marks.append({column.at(cell.first)->tableId(), row.at(cell.second)->tableId()});
    }
    if (!m_cellMarks)
        m_cellMarks = new CellMarks(ui->gridLayout_2, ui->rating_widget);
    m_cellMarks->setMarks(marks);
    m_cellMarks->show();
}

bool TabElement::showToolTip(QWidget *control, const QPoint &globalPos)
{
    if (!m_toolTipSource || m_loading)
        return false;
    QWidget *element = control->parentWidget();
    QString text;
    if (auto *option = qobject_cast<HeadElement *>(element)) {
        const int o = options().indexOf(option);
        if (o >= 0)
            text = m_toolTipSource(OptionTitle, -1, o);
    } else if (auto *criterion = qobject_cast<CriteriaElement *>(element)) {
        const int c = criteria().indexOf(criterion);
        if (c >= 0)
            text = m_toolTipSource(Importance, c, -1);
    } else if (auto *rating = qobject_cast<RatingElement *>(element)) {
        int c = -1;
        int o = -1;
        if (m_cells->positionOf(rating, &c, &o))
            text = m_toolTipSource(Rating, c, o);
    }
    if (text.isEmpty())
        return false;
    QToolTip::showText(globalPos, plainToolTip(text), control, control->rect());
    return true;
}

void TabElement::endEditRun()
{
    ++m_editRun;
}

void TabElement::recordEdit(EditCommand::Kind kind, QObject *target, const QVariant &from, const QVariant &to)
{
    // Reading a file is no edit, and neither is what an undo step does.
    if (m_loading || m_applying || !m_undoStack)
        return;
    QString text;
    switch (kind) {
    case EditCommand::RatingValue:
        text = ratingEditText(kind, static_cast<RatingElement *>(target));
        break;
    case EditCommand::Importance:
        text = tr("Importance of %1").arg(static_cast<CriteriaElement *>(target)->title());
        break;
    case EditCommand::CriterionDescription:
        text = tr("Describe %1").arg(static_cast<CriteriaElement *>(target)->title());
        break;
    case EditCommand::OptionDescription:
        text = tr("Describe %1").arg(static_cast<HeadElement *>(target)->title());
        break;
    case EditCommand::RatingDescription:
        text = ratingEditText(kind, static_cast<RatingElement *>(target));
        break;
    case EditCommand::CriterionTitle:
    case EditCommand::OptionTitle:
    case EditCommand::DecisionTitle:
        text = tr("Rename %1").arg(from.toString());
        break;
    }
    m_undoStack->push(new EditCommand(this, kind, target, from, to, m_editRun, text));
    m_editBackAtSaved = m_undoStack->isClean();
}

QString TabElement::ratingEditText(EditCommand::Kind kind, const RatingElement *rating) const
{
    // The cell's criterion and option by the names shown now: its "C1 O2"
    // says little and goes stale when a row or column before it is removed.
    const bool value = kind == EditCommand::RatingValue;
    int c = -1;
    int o = -1;
    if (!m_cells->positionOf(rating, &c, &o))
        return (value ? tr("Rate %1") : tr("Describe %1")).arg(rating->title());
    const QString pattern = value ? tr("Rate %1 for %2") : tr("Describe %1 for %2");
    const CriteriaElement *criterion = m_cells->criteria().at(c);
    const HeadElement *option = m_cells->options().at(o);
    return pattern.arg(AnalysisReport::isolated(shownName(criterion->title(), criterion->description(),
                                                          DefaultTitle::Criterion)),
                       AnalysisReport::isolated(
                               shownName(option->title(), option->description(), DefaultTitle::Option)));
}

void TabElement::applyEdit(EditCommand::Kind kind, QObject *target, const QVariant &value)
{
    QScopedValueRollback<bool> applying(m_applying, true);
    ++m_editRun;
    switch (kind) {
    case EditCommand::RatingValue:
        static_cast<RatingElement *>(target)->setValue(value.toInt());
        break;
    case EditCommand::Importance:
        static_cast<CriteriaElement *>(target)->setValue(value.toInt());
        break;
    case EditCommand::CriterionDescription: {
        auto *criterion = static_cast<CriteriaElement *>(target);
        const QString before = criterion->description();
        criterion->setDescription(value.toString());
        placeCursorAtChange(criterion, before);
        break;
    }
    case EditCommand::OptionDescription: {
        auto *option = static_cast<HeadElement *>(target);
        const QString before = option->description();
        option->setDescrption(value.toString());
        placeCursorAtChange(option, before);
        break;
    }
    case EditCommand::RatingDescription:
        static_cast<RatingElement *>(target)->setDescription(value.toString());
        break;
    case EditCommand::CriterionTitle:
        static_cast<CriteriaElement *>(target)->setTitle(value.toString());
        break;
    case EditCommand::OptionTitle:
        static_cast<HeadElement *>(target)->setTitle(value.toString());
        break;
    case EditCommand::DecisionTitle:
        setTitle(value.toString());
        break;
    }
    setChanged(true);
}

QList<QKeySequence> TabElement::undoKeys()
{
    return {QKeySequence(QStringLiteral("Ctrl+Z"), QKeySequence::PortableText)};
}

QList<QKeySequence> TabElement::redoKeys()
{
    return {QKeySequence(QStringLiteral("Ctrl+Shift+Z"), QKeySequence::PortableText),
            QKeySequence(QStringLiteral("Ctrl+Y"), QKeySequence::PortableText)};
}

bool TabElement::eventFilter(QObject *watched, QEvent *event)
{
    // A bigger page shows more of the table.
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        buildVisibleCells();
        updateFloatingTitles();
        return false;
    }
    // The sliders of every criterion and cell are watched here: scrolling
    // the page past one never changes its value.
    if (event->type() == QEvent::Wheel) {
        auto *slider = qobject_cast<QSlider *>(watched);
        if (slider && passWheelToPage(slider, event))
            return true;
    }
    if (event->type() == QEvent::ToolTip && watched->isWidgetType())
        return showToolTip(static_cast<QWidget *>(watched), static_cast<QHelpEvent *>(event)->globalPos());
    // A text field claims the undo keys for its own undo, which knows only
    // its text. Left unclaimed they reach the window, whose undo covers the
    // whole decision, typing in this field included.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const QKeySequence pressed(int(key->modifiers() & ~Qt::KeypadModifier) | key->key());
        const QList<QKeySequence> keys = undoKeys() + redoKeys();
        if (keys.contains(pressed)) {
            event->ignore();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QString TabElement::decisionReport() const
{
    const QList<HeadElement *> row = options();
    if (row.isEmpty())
        return tr("Nothing to compare!");

    QString report;
    const HeadElement *best = nullptr;
    // Below any score an option can reach, so that the best option is found
    // whatever the scores are.
    int bestValue = std::numeric_limits<int>::min();
    QList<const HeadElement *> equal;
    for (const HeadElement *option : row) {
        const int value = option->value();
        if (!best || value > bestValue) {
            equal.clear();
            equal.append(option);
            bestValue = value;
            best = option;
        } else if (value == bestValue) {
            equal.append(option);
        }
        // One arg() call: a title may itself hold "%1" or "%2". Each title is
        // isolated, so that a right-to-left one keeps its own direction
        // without taking the line's words and numbers into it.
        report += tr("%1 has value of %2\r\n")
                          .arg(AnalysisReport::isolated(option->title()), AnalysisReport::number(value));
    }

    if (equal.size() == 1) {
        report += tr("\r\nThe best variant is %1 with value of %2")
                          .arg(AnalysisReport::isolated(best->title()), AnalysisReport::number(bestValue));
    } else {
        report +=
                tr("\r\nThere are few equal variants with value %1:").arg(AnalysisReport::number(bestValue));
        for (const HeadElement *option : qAsConst(equal))
            report += QStringLiteral("\r\n%1").arg(AnalysisReport::isolated(option->title()));
    }
    return report;
}

void TabElement::makeDecision()
{
    QMessageBox box(QMessageBox::Information, tr("Decision"), decisionReport(), QMessageBox::Ok, this);
    // The titles as typed: a title such as "<b>x</b>" on the first line would
    // make the whole report markup, bold and on one line.
    box.setTextFormat(Qt::PlainText);
    // The box's label gives each line the direction of its first letter, one
    // inside an isolate too: a line that starts with a right-to-left title
    // would run from the right, its words and numbers turned around. The
    // lines are our sentences and run as the program's language does.
    if (auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
        for (QTextDocument *document : label->findChildren<QTextDocument *>()) {
            QTextOption option = document->defaultTextOption();
            option.setTextDirection(box.layoutDirection());
            document->setDefaultTextOption(option);
        }
    }
    box.exec();
}

QString TabElement::toXML(bool *ok, QString *reason)
{
    bool written = false;
    const QString text = xmlText(&written, reason);
    if (ok)
        *ok = written;
    if (written)
        setChanged(false);
    return text;
}

QString TabElement::xmlText(bool *ok, QString *reason) const
{
    return DecisionWriter::write(snapshot(), ok, reason);
}

void TabElement::cancelLoading()
{
    m_cancelLoading = true;
}

bool TabElement::runPendingEvents()
{
    if (m_sinceEvents.elapsed() < EventIntervalMs)
        return !m_cancelLoading;
    // The events may close this page, which deletes this decision.
    QPointer<TabElement> alive(this);
    QCoreApplication::processEvents();
    if (!alive)
        return false;
    m_sinceEvents.restart();
    return !m_cancelLoading;
}

void TabElement::buildAllCells()
{
    QGridLayout *grid = ui->gridLayout_2;
    for (int i = 0; i < grid->count(); ++i) {
        if (auto *cell = qobject_cast<RatingElement *>(grid->itemAt(i)->widget()))
            cell->ensureBuilt();
    }
}

void TabElement::buildCells()
{
    if (criteria().size() * options().size() <= CellsBuiltAtOnce)
        buildAllCells();
    else
        buildVisibleCells();
    // The new controls would each ask to be painted; the grid is painted
    // once instead, as for the new cells themselves.
    PaintRequestSink::paintAtOnce(ui->rating_widget);
}

void TabElement::buildVisibleCells()
{
    // While a file is read the grid is not laid out yet; the table is
    // hidden anyway, and shown when it is complete.
    if (m_loading || !isVisible())
        return;
    QWidget *grid = ui->rating_widget;
    // The part of the grid that its ancestors let through.
    QRect area = grid->rect();
    QPoint offset;
    for (QWidget *widget = grid; !widget->isWindow() && widget->parentWidget();
         widget = widget->parentWidget()) {
        offset += widget->pos();
        area &= widget->parentWidget()->rect().translated(-offset);
    }
    if (area.isEmpty())
        return;
    // Laid out first, so that every cell is where it is painted.
    if (layout())
        layout()->activate();
    if (grid->layout())
        grid->layout()->activate();
    QGridLayout *cells = ui->gridLayout_2;
    // A grid that has less room than it needs squeezes its cells onto each
    // other until the decision is given its size; wait for that.
    const QSize needed = cells->minimumSize();
    if (grid->width() < needed.width() || grid->height() < needed.height())
        return;
    const QList<CriteriaElement *> column = criteria();
    const QList<HeadElement *> row = options();
    if (column.isEmpty() || row.isEmpty())
        return;
    // And, once the page has been scrolled, the cells next to the view,
    // ready for the next scroll. A page that is only looked at keeps to the
    // cells it shows.
    const RatingElement *sample = column.first()->ratings().value(0);
    if (sample && pos() != QPoint(0, 0))
        area.adjust(-sample->width(), -sample->height(), sample->width(), sample->height());
    // The grid's lines in that area, found line by line rather than cell by
    // cell: a scroll is to cost the cells it shows, not the whole table.
    QVector<int> rowsInView;
    for (int c = 0; c < column.size(); ++c) {
        const QRect line = cells->cellRect(column.at(c)->tableId(), row.first()->tableId());
        if (line.bottom() >= area.top() && line.top() <= area.bottom())
            rowsInView.append(c);
    }
    QVector<int> columnsInView;
    for (int o = 0; o < row.size(); ++o) {
        const QRect line = cells->cellRect(column.first()->tableId(), row.at(o)->tableId());
        if (line.right() >= area.left() && line.left() <= area.right())
            columnsInView.append(o);
    }
    for (int c : qAsConst(rowsInView)) {
        const QList<RatingElement *> &ratings = column.at(c)->ratings();
        for (int o : qAsConst(columnsInView)) {
            RatingElement *cell = ratings.value(o);
            if (cell && !cell->isBuilt() && !cell->isHidden())
                cell->ensureBuilt();
        }
    }
}

void TabElement::orderFocusChain()
{
    QWidget *previous = ui->add_crit_button;
    for (HeadElement *option : options()) {
        if (!option->isHidden())
            previous = option->placeInFocusChain(previous);
    }
    for (CriteriaElement *criterion : criteria()) {
        if (criterion->isHidden())
            continue;
        previous = criterion->placeInFocusChain(previous);
        for (RatingElement *cell : criterion->ratings()) {
            if (cell && !cell->isHidden())
                previous = cell->placeInFocusChain(previous);
        }
    }
}

void TabElement::scheduleFloatingTitles()
{
    // After the layout has moved the elements: the request goes behind the
    // layout's own.
    if (m_floatingTitlesDue || (!m_optionTitles && !m_criterionTitles && !isVisible()))
        return;
    m_floatingTitlesDue = true;
    QMetaObject::invokeMethod(
            this,
            [this] {
                m_floatingTitlesDue = false;
                updateFloatingTitles();
            },
            Qt::QueuedConnection);
}

void TabElement::updateFloatingTitles()
{
    QWidget *view = parentWidget();
    auto *page = view ? qobject_cast<QScrollArea *>(view->parentWidget()) : nullptr;
    if (!page || page->viewport() != view)
        return;
    const QRect viewRect = view->rect();
    const bool shown = isVisible() && !m_loading;
    const QRect headings(ui->heading_widget->mapTo(view, QPoint()), ui->heading_widget->size());
    const QRect column(ui->criteria_widget->mapTo(view, QPoint()), ui->criteria_widget->size());
    const bool rightToLeft = isRightToLeft();
    const bool showOptions = shown && headings.top() < viewRect.top();
    const bool showCriteria =
            shown && (rightToLeft ? column.right() > viewRect.right() : column.left() < viewRect.left());

    const auto bar = [this, view](QPointer<FloatingTitles> &titles, Qt::Orientation orientation) {
        if (!titles) {
            titles = new FloatingTitles(orientation, view);
            connect(titles, &FloatingTitles::titleClicked, this, &TabElement::bringIntoView);
        }
        return titles.data();
    };

    FloatingTitles *optionTitles = showOptions ? bar(m_optionTitles, Qt::Horizontal) : nullptr;
    const int top = optionTitles ? optionTitles->thickness() : 0;

    QRect side;
    if (showCriteria) {
        QVector<FloatingTitles::Title> titles;
        for (CriteriaElement *criterion : criteria()) {
            if (criterion->isHidden())
                continue;
            const int y = criterion->mapTo(view, QPoint()).y();
            if (y + criterion->height() > top && y <= viewRect.bottom())
                titles.append({criterion->title(), y - top, criterion->height(), criterion});
        }
        FloatingTitles *criterionTitles = bar(m_criterionTitles, Qt::Vertical);
        criterionTitles->setTitles(titles);
        const int width = std::min(criterionTitles->thickness(), viewRect.width() / 3);
        side = QRect(rightToLeft ? viewRect.width() - width : 0, top, width, viewRect.height() - top);
        criterionTitles->setGeometry(side);
        criterionTitles->raise();
        criterionTitles->show();
    } else if (m_criterionTitles) {
        m_criterionTitles->hide();
    }

    if (optionTitles) {
        // Clear of the corner above the criteria's titles: a column partly
        // behind them shows its title where it comes out.
        const int left = side.isEmpty() || rightToLeft ? 0 : side.right() + 1;
        const int right = side.isEmpty() || !rightToLeft ? viewRect.width() : side.left();
        QVector<FloatingTitles::Title> titles;
        for (HeadElement *option : options()) {
            if (option->isHidden())
                continue;
            const int x = option->mapTo(view, QPoint()).x();
            const int from = std::max(x, left);
            const int to = std::min(x + option->width(), right);
            if (from < to)
                titles.append({option->title(), from, to - from, option});
        }
        optionTitles->setTitles(titles);
        optionTitles->setGeometry(0, 0, viewRect.width(), top);
        optionTitles->raise();
        optionTitles->show();
    } else if (m_optionTitles) {
        m_optionTitles->hide();
    }
}

void TabElement::bringIntoView(QWidget *element)
{
    QWidget *view = parentWidget();
    if (auto *page = view ? qobject_cast<QScrollArea *>(view->parentWidget()) : nullptr)
        page->ensureWidgetVisible(element, 0, 0);
}

void TabElement::fromXML(QString p_XML)
{
    DecisionReader reader(p_XML);
    // The reader holds all it needs of the text.
    p_XML.clear();
    readDecision(reader);
}

void TabElement::readDecision(DecisionReader &reader)
{
    // Pending events run while the decision is built, so the window stays
    // alive; they may close this page, which deletes this decision.
    QPointer<TabElement> alive(this);
    m_loading = true;
    m_cancelLoading = false;
    m_loadError.clear();
    m_foundDecision = reader.foundDecision();

    // The table is hidden while it is built, so that a half-built table takes
    // no input, and shown once it is complete: showing thousands of cells one
    // by one costs far more than showing them all at once.
    const bool wasShown = !isHidden();
    if (wasShown)
        hide();

    m_sinceEvents.start();
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case DecisionReader::Title:
            setTitle(reader.title());
            break;
        case DecisionReader::Criterion: {
            const DecisionReader::CriterionItem &item = reader.criterion();
            CriteriaElement *criterion = createCriteria();
            criterion->setDescription(item.description);
            criterion->setTitle(item.title);
            criterion->setValue(item.importance);
            // Options read before it need a cell for it too, or the table
            // would have holes that the next save turns into lost ratings.
            addCriteriaRatings(criterion);
            break;
        }
        case DecisionReader::Option: {
            const DecisionReader::OptionItem &item = reader.option();
            HeadElement *option = createHeading();
            option->setDescrption(item.description);
            option->setTitle(item.title);
            addHeadingRatings(option, item.values);
            if (!alive)
                return;
            // Stopped, the option keeps what it has; the loop ends below.
            if (!m_cancelLoading) {
                option->setValues(item.values);
                option->setDescriptions(item.descriptions);
            }
            break;
        }
        case DecisionReader::Other:
            break;
        }
        if (!runPendingEvents()) {
            if (!alive)
                return;
            break;
        }
    }

    if (reader.limitPassed() != DecisionFile::Limit::None)
        m_loadError = reader.limitReason();
    else if (reader.hasError())
        m_loadError = reader.errorString();
    m_loading = false;
    orderFocusChain();
    buildCells();

    if (wasShown) {
        show();
        PaintRequestSink::paintAtOnce(this);
    }
    adjustSize();

    emit titleLoaded(m_title, m_tabIndex);
    m_caption = m_title;
    m_captionSent = true;
    setChanged(false);
    // Reading is no step to undo: the history starts here.
    m_undoStack->clear();
    emit loadingFinished();
}
