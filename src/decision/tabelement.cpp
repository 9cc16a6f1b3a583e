#include "tabelement.h"
#include "ui_tabelement.h"

#include "criteriaelement.h"
#include "headelement.h"
#include "ratingelement.h"
#include "textfilter.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPointer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <limits>

// The trace of the changed flag; switch it on with
// QT_LOGGING_RULES="palvenor.changed.debug=true".
Q_LOGGING_CATEGORY(lcChanged, "palvenor.changed", QtInfoMsg)

namespace {

// A reader that has been busy this long lets the window repaint and take a
// Close before it goes on.
constexpr int EventIntervalMs = 50;

// Every widget that becomes visible posts itself a request to be painted, and
// the next paint of the window then walks, for each such widget, over all of
// its siblings and those of its parents. A rating cell has thousands of
// siblings, so the requests of thousands of new cells and their children
// would cost billions of steps, whether the cells are on screen or not.
// Painting the whole area once paints the same. The requests of widgets
// elsewhere are handled as usual.
class PaintRequestSink : public QObject
{
public:
    explicit PaintRequestSink(QWidget *area)
        : m_area(area)
    { }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::UpdateLater || !watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        return widget == m_area || m_area->isAncestorOf(widget);
    }

private:
    QWidget *m_area;
};

void paintShownWidgetsAtOnce(QWidget *area)
{
    if (!area->isVisible())
        return;
    PaintRequestSink sink(area);
    qApp->installEventFilter(&sink);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
    qApp->removeEventFilter(&sink);
    area->update();
}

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
        paintShownWidgetsAtOnce(m_grid);
    }
    CellBatch(const CellBatch &) = delete;
    CellBatch &operator=(const CellBatch &) = delete;

private:
    QPointer<QWidget> m_grid;
    bool m_wasEnabled;
};

template<typename Element> QList<Element *> elementsOf(const QLayout *layout, const QList<int> &removedIds)
{
    QList<Element *> elements;
    const int count = layout->count();
    elements.reserve(count);
    for (int i = 0; i < count; ++i) {
        auto *element = qobject_cast<Element *>(layout->itemAt(i)->widget());
        // Removed elements stay in the layout, hidden, until their deletion runs.
        if (element && !removedIds.contains(element->tableId()))
            elements.append(element);
    }
    return elements;
}

// The last element before position in layout that is shown: removed
// elements are hidden until they are deleted.
template<typename Element> Element *lastShownBefore(const QLayout *layout, int position)
{
    for (int i = std::min(position, layout->count()) - 1; i >= 0; --i) {
        auto *element = qobject_cast<Element *>(layout->itemAt(i)->widget());
        if (element && !element->isHidden())
            return element;
    }
    return nullptr;
}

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

// Every id handed out so far is in used, as 0, 1, 2, ...; the next one is
// therefore its size, and ids are never reused.
int nextTableId(QList<int> &used)
{
    const int id = used.size();
    used.append(id);
    return id;
}

} // namespace

TabElement::TabElement(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::TabElement)
{
    ui->setupUi(this);
    connect(ui->add_crit_button, &QToolButton::clicked, this, &TabElement::addCriteria);
    connect(ui->add_hed_button, &QToolButton::clicked, this, &TabElement::addHeading);
    ui->horizontalLayout->setAlignment(Qt::AlignLeft);
    ui->verticalLayout->setAlignment(Qt::AlignTop);
    ui->gridLayout_2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_changed = false;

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
    m_loading = false;
    delete ui->rating_widget;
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
    return QWidget::event(event);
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

void TabElement::setFileName(QString value)
{
    m_fileName = value;
}

void TabElement::setTabIndex(int value)
{
    m_tabIndex = value;
}

void TabElement::setChanged(bool value)
{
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
}

QList<CriteriaElement *> TabElement::criteria() const
{
    return elementsOf<CriteriaElement>(ui->verticalLayout, removedCriteriaIds);
}

QList<HeadElement *> TabElement::options() const
{
    return elementsOf<HeadElement>(ui->horizontalLayout, removedOptionIds);
}

CriteriaElement *TabElement::createCriteria()
{
    auto *element = new CriteriaElement(ui->criteria_widget);
    connect(element, &CriteriaElement::changed, this, &TabElement::setChanged);
    ui->verticalLayout->addWidget(element);
    connect(element, &CriteriaElement::removeClicked, this, &TabElement::removeCriteriaClicked);
    element->show();
    element->setTableId(nextTableId(usedCriteriaIds));
    element->placeInFocusChain(focusBeforeCriterion(element));
    return element;
}

HeadElement *TabElement::createHeading()
{
    auto *element = new HeadElement(ui->heading_widget);
    connect(element, &HeadElement::removeClicked, this, &TabElement::removeHeadClicked);
    connect(element, &HeadElement::changed, this, &TabElement::setChanged);
    ui->horizontalLayout->addWidget(element);
    element->show();
    element->setTableId(nextTableId(usedOptionIds));
    element->placeInFocusChain(focusBeforeOption(element));
    return element;
}

void TabElement::addCriteria()
{
    CriteriaElement *element = createCriteria();
    element->setTitle(tr("Criateria %1").arg(element->tableId() + 1));
    addCriteriaRatings(element);
    setChanged(true);
    adjustSize();
}

void TabElement::addHeading()
{
    HeadElement *element = createHeading();
    element->setTitle(tr("Option %1").arg(element->tableId() + 1));
    addHeadingRatings(element);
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
        p_Element->addRating(rating);
        option->addRating(rating);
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
        rating->placeInFocusChain(lastControlOfRow(criterion));
        p_Element->addRating(rating);
        criterion->addRating(rating);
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
    auto *rating = new RatingElement(ui->rating_widget);
    ui->gridLayout_2->addWidget(rating, p_Row, p_Column);
    // Titled before it is shown, so that its labels are measured once.
    rating->setTitle(tr("C%1 O%2").arg(p_Row + 1).arg(p_Column + 1));
    return rating;
}

QWidget *TabElement::focusBeforeOption(HeadElement *p_Element) const
{
    const QLayout *row = ui->horizontalLayout;
    if (const HeadElement *previous = lastShownBefore<HeadElement>(row, row->indexOf(p_Element)))
        return previous->lastControl();
    return ui->add_crit_button;
}

QWidget *TabElement::focusBeforeCriterion(CriteriaElement *p_Element) const
{
    const QLayout *column = ui->verticalLayout;
    const int position = column->indexOf(p_Element);
    if (const CriteriaElement *previous = lastShownBefore<CriteriaElement>(column, position))
        return lastControlOfRow(previous);
    const QLayout *row = ui->horizontalLayout;
    if (const HeadElement *lastOption = lastShownBefore<HeadElement>(row, row->count()))
        return lastOption->lastControl();
    return ui->add_crit_button;
}

void TabElement::removeCriteriaClicked(CriteriaElement *p_Element)
{
    removedCriteriaIds.append(p_Element->tableId());
    p_Element->hide();
    p_Element->deleteLater();
    setChanged(true);
}

void TabElement::removeHeadClicked(HeadElement *p_Element)
{
    removedOptionIds.append(p_Element->tableId());
    p_Element->hide();
    p_Element->deleteLater();
    setChanged(true);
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
        report += tr("%1 has value of %2\r\n").arg(option->title()).arg(value);
    }

    if (equal.size() == 1) {
        report += tr("\r\nThe best variant is %1 with value of %2").arg(best->title()).arg(bestValue);
    } else {
        report += tr("\r\nThere are few equal variants with value %1:").arg(bestValue);
        for (const HeadElement *option : qAsConst(equal))
            report += QStringLiteral("\r\n%1").arg(option->title());
    }
    return report;
}

void TabElement::makeDecision()
{
    QMessageBox::information(this, tr("Decision"), decisionReport());
}

QString TabElement::toXML(bool *ok)
{
    QString text;
    QXmlStreamWriter writer(&text);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("DECISION"));
    writer.writeAttribute(QStringLiteral("TITLE"), m_title);

    for (const CriteriaElement *criterion : criteria()) {
        writer.writeStartElement(QStringLiteral("CRITERIA"));
        writer.writeAttribute(QStringLiteral("TITLE"), criterion->title());
        writer.writeAttribute(QStringLiteral("DESCRIPTION"), criterion->description());
        writer.writeAttribute(QStringLiteral("VALUE"), QString::number(criterion->value()));
        writer.writeEndElement();
    }

    for (const HeadElement *option : options()) {
        writer.writeStartElement(QStringLiteral("OPTION"));
        writer.writeAttribute(QStringLiteral("TITLE"), option->title());
        writer.writeAttribute(QStringLiteral("DESCRIPTION"), option->description());
        writer.writeAttribute(QStringLiteral("DESCRIPTIONS"), option->descriptions().join(QLatin1Char(';')));
        writer.writeAttribute(QStringLiteral("VALUES"), option->values().join(QLatin1Char(';')));
        writer.writeEndElement();
    }

    writer.writeEndElement();
    writer.writeEndDocument();

    const bool written = !writer.hasError();
    if (ok)
        *ok = written;
    if (written)
        setChanged(false);
    return text;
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

void TabElement::fromXML(QString p_XML)
{
    // Pending events run while the text is read, so the window stays alive;
    // they may close this page, which deletes this decision.
    QPointer<TabElement> alive(this);
    m_loading = true;
    m_cancelLoading = false;
    m_loadError.clear();

    // The table is hidden while it is built, so that a half-built table takes
    // no input, and shown once it is complete: showing thousands of cells one
    // by one costs far more than showing them all at once.
    const bool wasShown = !isHidden();
    if (wasShown)
        hide();

    const QLatin1String decisionName("DECISION");
    const QLatin1String criteriaName("CRITERIA");
    const QLatin1String optionName("OPTION");
    const QChar separator(QLatin1Char(';'));

    QXmlStreamReader reader(p_XML);
    m_sinceEvents.start();
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const QStringRef name = reader.name();
            const QXmlStreamAttributes attributes = reader.attributes();
            if (name == decisionName) {
                setTitle(attributes.value(QLatin1String("TITLE")).toString());
            } else if (name == criteriaName) {
                CriteriaElement *criterion = createCriteria();
                criterion->setDescription(attributes.value(QLatin1String("DESCRIPTION")).toString());
                criterion->setTitle(attributes.value(QLatin1String("TITLE")).toString());
                criterion->setValue(attributes.value(QLatin1String("VALUE")).toInt(nullptr, 10));
                // Options read before it need a cell for it too, or the table
                // would have holes that the next save turns into lost ratings.
                addCriteriaRatings(criterion);
            } else if (name == optionName) {
                HeadElement *option = createHeading();
                option->setDescrption(attributes.value(QLatin1String("DESCRIPTION")).toString());
                option->setTitle(attributes.value(QLatin1String("TITLE")).toString());

                const QVector<QStringRef> valueParts =
                        attributes.value(QLatin1String("VALUES")).split(separator);
                QList<int> values;
                values.reserve(valueParts.size());
                for (const QStringRef &part : valueParts)
                    values.append(part.toInt(nullptr, 10));

                addHeadingRatings(option, values);
                if (!alive)
                    return;
                if (m_cancelLoading)
                    break;
                option->setValues(values);

                const QVector<QStringRef> descriptionParts =
                        attributes.value(QLatin1String("DESCRIPTIONS")).split(separator);
                QStringList descriptions;
                descriptions.reserve(descriptionParts.size());
                for (const QStringRef &part : descriptionParts)
                    descriptions.append(part.toString());
                option->setDescriptions(descriptions);
            }
        }
        if (!runPendingEvents()) {
            if (!alive)
                return;
            break;
        }
    }

    if (reader.hasError()) {
        m_loadError = tr("line %1, column %2: %3")
                              .arg(reader.lineNumber())
                              .arg(reader.columnNumber())
                              .arg(reader.errorString());
    }
    m_loading = false;

    if (wasShown) {
        show();
        paintShownWidgetsAtOnce(this);
    }
    adjustSize();

    emit titleLoaded(m_title, m_tabIndex);
    m_caption = m_title;
    m_captionSent = true;
    setChanged(false);
}
