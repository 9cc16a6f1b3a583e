#include "ratingelement.h"
#include "ui_ratingelement.h"

#include "accessibility.h"
#include "descriptiondialog.h"
#include "focuschain.h"
#include "sharedicon.h"
#include "textfilter.h"
#include "tooltiptext.h"

#include <QCoreApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLayout>

#include <memory>

namespace {

// What a cell without controls needs of its form to take the same room and
// values as one with them: read once from the form itself.
struct FormFacts
{
    QSize minimumSize;
    QSize maximumSize;
    int minimum = 0;
    int maximum = 0;
};

const FormFacts &formFacts()
{
    static const FormFacts facts = [] {
        QWidget form;
        Ui::RatingElement ui;
        ui.setupUi(&form);
        return FormFacts {form.minimumSize(), form.maximumSize(), ui.slider->minimum(), ui.slider->maximum()};
    }();
    return facts;
}

// Shared by every cell, so that thousands of cells share one copy.
const QString &sliderDescription()
{
    static const QString text = QCoreApplication::translate(
            "RatingElement", "How well the option meets the criterion, from -5 (worst) to +5 (best)");
    return text;
}

const QString &buttonDescription()
{
    static const QString text = QCoreApplication::translate(
            "RatingElement", "Opens a dialog to read and edit the description of this rating");
    return text;
}

} // namespace

RatingElement::RatingElement(QWidget *parent, Building building)
    : QWidget(parent)
{
    // A screen reader reads every cell, so every cell has its controls.
    if (building == BuildNow || Accessibility::isOn()) {
        ensureBuilt();
        return;
    }
    const FormFacts &form = formFacts();
    setMinimumSize(form.minimumSize);
    setMaximumSize(form.maximumSize);
    // Keeps the cell's place in the focus chain until its controls take it.
    setFocusPolicy(Qt::TabFocus);
}

void RatingElement::ensureBuilt()
{
    if (ui)
        return;
    const bool chained = focusPolicy() != Qt::NoFocus;
    const bool shown = isVisible();
    // Each control that shows would ask to be painted on its own, and the
    // toolkit checks each such request against every sibling of the cell,
    // thousands of them in a big table: the cell asks once, when complete.
    if (shown)
        setUpdatesEnabled(false);
    // The toolkit puts each new control at the end of the window's focus
    // chain, after the labels that every cell built before left there, and
    // moving a control walks back over those to the last one that takes
    // the focus: with an anchor that takes it right before the new
    // controls, that walk ends at once, however many cells were built.
    std::unique_ptr<QWidget> anchor;
    if (chained) {
        anchor = std::make_unique<QWidget>(this);
        anchor->setFocusPolicy(Qt::TabFocus);
    }
    ui = new Ui::RatingElement;
    ui->setupUi(this);
    ui->title_button->setIcon(sharedIcon(QStringLiteral(":/images/Categories-preferences-other.ico")));
    if (!m_title.isNull())
        ui->title_label->setText(m_title);
    // The value the cell kept goes in before the slider reports anything.
    ui->slider->setValue(m_value);
    ui->label_2->setText(QString::number(ui->slider->value()));
    m_value = ui->slider->value();
    connect(ui->title_button, &QToolButton::clicked, this, &RatingElement::showDescriptionDialog);
    updateDescriptionToolTip();
    connect(ui->slider, &QSlider::valueChanged, this, &RatingElement::valueChanged);
    connect(ui->slider, &QSlider::sliderPressed, this, &RatingElement::editRunEnded);
    connect(ui->slider, &QSlider::sliderReleased, this, &RatingElement::editRunEnded);
    ui->slider->installEventFilter(this);
    if (m_controlFilter)
        ui->slider->installEventFilter(m_controlFilter);
    ui->widget_2->followPalette();
    if (chained) {
        // The controls take the cell's place in the focus chain.
        chainFocus(this, {ui->title_button, ui->slider});
        setFocusPolicy(Qt::NoFocus);
        anchor.reset();
    }
    if (shown) {
        // The toolkit would show the new controls of a cell on screen only
        // in the next pass of the event loop, and lay them out later still:
        // the cell is to look complete in the frame that first shows it.
        const QList<QWidget *> controls = findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        for (QWidget *control : controls)
            control->show();
        layout()->activate();
        // Turned back on without each control asking to be painted, which
        // setUpdatesEnabled() would do: the cell as a whole asks once.
        setAttribute(Qt::WA_ForceUpdatesDisabled, false);
        setAttribute(Qt::WA_UpdatesDisabled, false);
        // Showing a control also posts it a request to be painted later,
        // which would bring each control to the toolkit on its own, checked
        // against every sibling of the cell: the cell's one request covers
        // them all.
        const QList<QWidget *> all = findChildren<QWidget *>();
        for (QWidget *control : all) {
            if (!control->testAttribute(Qt::WA_ForceUpdatesDisabled))
                control->setAttribute(Qt::WA_UpdatesDisabled, false);
            QCoreApplication::removePostedEvents(control, QEvent::UpdateLater);
        }
        updateArea();
    }
    updateAccessibleNames();
}

void RatingElement::updateArea()
{
    // The toolkit checks each widget that asks to be painted against every
    // sibling above it, thousands of cells in a big table; the table's own
    // widget, which asks for the cell's area instead, has a few.
    if (QWidget *table = parentWidget())
        table->update(geometry());
    else
        update();
}

void RatingElement::watchControls(QObject *filter)
{
    m_controlFilter = filter;
    if (ui)
        ui->slider->installEventFilter(filter);
}

void RatingElement::paintEvent(QPaintEvent *event)
{
    // Whatever shows a cell without controls (a scroll the page did not see
    // coming, a grab of the table) has it built and painted again.
    if (!ui) {
        ensureBuilt();
        updateArea();
    }
    QWidget::paintEvent(event);
}

void RatingElement::focusInEvent(QFocusEvent *event)
{
    // Reached by the keyboard or given the focus: the controls take it, the
    // slider when the person went backwards.
    ensureBuilt();
    QWidget *control = ui->title_button;
    if (event->reason() == Qt::BacktabFocusReason)
        control = ui->slider;
    control->setFocus(event->reason());
    QWidget::focusInEvent(event);
}

RatingElement::~RatingElement()
{
    delete ui;
    ui = nullptr;
    // Criteria and options drop the pointer from their lists; they must not
    // call back into a cell that is going away.
    emit destroyedRating(this);
    emit changed(true);
}

int RatingElement::value() const
{
    return ui ? ui->slider->value() : m_value;
}

QString RatingElement::title() const
{
    if (ui)
        return ui->title_label->text();
    // Until it is titled, a cell is named as its form names it.
    return m_title.isNull() ? tr("TextLabel") : m_title;
}

void RatingElement::discard(QList<RatingElement *> &ratings)
{
    for (RatingElement *rating : qAsConst(ratings)) {
        if (rating) {
            rating->hide();
            rating->deleteLater();
        }
    }
    ratings.clear();
}

void RatingElement::setTitle(QString p_Title)
{
    m_title = p_Title;
    if (ui)
        ui->title_label->setText(p_Title);
    // Until the cell knows its option and criterion, its title names it.
    if (m_optionTitle.isNull() || m_criterionTitle.isNull())
        updateAccessibleNames();
}

void RatingElement::setOptionTitle(const QString &title)
{
    m_optionTitle = title;
    // A new cell learns both titles in a row; name it once.
    if (!m_criterionTitle.isNull())
        updateAccessibleNames();
}

void RatingElement::setCriterionTitle(const QString &title)
{
    m_criterionTitle = title;
    if (!m_optionTitle.isNull())
        updateAccessibleNames();
}

void RatingElement::updateAccessibleNames()
{
    if (!Accessibility::isOn())
        return;
    ensureBuilt();
    QString subject;
    if (m_optionTitle.isNull() || m_criterionTitle.isNull())
        subject = ui->title_label->text();
    else
        subject = tr("%1 for %2").arg(m_optionTitle, m_criterionTitle);
    ui->slider->setAccessibleName(tr("Rating of %1").arg(subject));
    ui->title_button->setAccessibleName(tr("Description of the rating of %1").arg(subject));
    ui->slider->setAccessibleDescription(sliderDescription());
    ui->title_button->setAccessibleDescription(buttonDescription());
}

QWidget *RatingElement::placeInFocusChain(QWidget *previous)
{
    if (!ui)
        return chainFocus(previous, {this});
    return chainFocus(previous, {ui->title_button, ui->slider});
}

QWidget *RatingElement::lastControl() const
{
    if (!ui)
        return const_cast<RatingElement *>(this);
    return ui->slider;
}

void RatingElement::setDescription(QString value)
{
    // ";" separates the cells' descriptions in the decision file, which has
    // no escape for it, so it can never be part of one.
    value = TextFilter::clean(value, TextFilter::NoSemicolon);
    if (value == m_description)
        return;
    const QString old = m_description;
    m_description = value;
    updateDescriptionToolTip();
    emit descriptionEdited(old, value);
    emit changed(true);
}

void RatingElement::updateDescriptionToolTip()
{
    if (!ui)
        return;
    // The description itself, so that notes can be found without opening
    // every cell's dialog.
    ui->title_button->setToolTip(m_description.isEmpty() ? tr("Describe this rating")
                                                         : toolTipText(m_description));
}

void RatingElement::setValue(int p_Value)
{
    if (!ui) {
        // As the slider takes a value: within its range, reported when new.
        const FormFacts &form = formFacts();
        const int value = qBound(form.minimum, p_Value, form.maximum);
        if (value == m_value)
            return;
        const int old = m_value;
        m_value = value;
        emit valueEdited(old, value);
        emit changed(true);
        return;
    }
    ui->slider->setValue(p_Value);
    ui->label_2->setText(QString::number(ui->slider->value()));
}

void RatingElement::setImportance(int value)
{
    m_importance = value;
    emit changed(true);
}

void RatingElement::showDescriptionDialog()
{
    auto *dialog = new DescriptionDialog(title(), m_description, this);
    connect(dialog, &DescriptionDialog::descriptionSet, this, &RatingElement::setDescription);
    // The dialog deletes itself on closing; nothing here is touched afterwards,
    // so a rating removed while the dialog ran is no problem.
    dialog->exec();
}

void RatingElement::valueChanged(int p_Value)
{
    ui->label_2->setText(QString::number(p_Value));
    const int old = m_value;
    m_value = p_Value;
    emit valueEdited(old, p_Value);
    emit changed(true);
}

bool RatingElement::eventFilter(QObject *watched, QEvent *event)
{
    // The slider's inverted controls turn the wheel and Up, Down, Page Up and
    // Page Down around, but the toolkit inverts Left and Right with them.
    // Those follow the scale as drawn: towards -5 on the left, +5 on the right.
    if (ui && watched == ui->slider && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right) {
            const bool towardsRight = (key->key() == Qt::Key_Right) != ui->slider->isRightToLeft();
            ui->slider->triggerAction(towardsRight ? QAbstractSlider::SliderSingleStepAdd
                                                   : QAbstractSlider::SliderSingleStepSub);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
