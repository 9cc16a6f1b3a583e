#include "ratingelement.h"
#include "ui_ratingelement.h"

#include "accessibility.h"
#include "descriptiondialog.h"
#include "focuschain.h"
#include "textfilter.h"
#include "tooltiptext.h"

#include <QCoreApplication>
#include <QIcon>
#include <QKeyEvent>

namespace {

// One icon for every cell: reading the picture file again for each of
// thousands of cells costs more than building the rest of the cell.
QIcon descriptionIcon()
{
    static QIcon icon;
    static bool loaded = false;
    if (!loaded) {
        loaded = true;
        icon.addFile(QStringLiteral(":/images/Categories-preferences-other.ico"), QSize(), QIcon::Normal,
                     QIcon::Off);
        // Its pixmaps must go while the application that made them still exists.
        qAddPostRoutine([] {
            icon = QIcon();
            loaded = false;
        });
    }
    return icon;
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

RatingElement::RatingElement(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::RatingElement)
{
    ui->setupUi(this);
    ui->title_button->setIcon(descriptionIcon());
    connect(ui->title_button, &QToolButton::clicked, this, &RatingElement::showDescriptionDialog);
    updateDescriptionToolTip();
    connect(ui->slider, &QSlider::valueChanged, this, &RatingElement::valueChanged);
    connect(ui->slider, &QSlider::sliderPressed, this, &RatingElement::editRunEnded);
    connect(ui->slider, &QSlider::sliderReleased, this, &RatingElement::editRunEnded);
    ui->slider->installEventFilter(this);
    ui->label_2->setText(QStringLiteral("0"));
    ui->widget_2->followPalette();
    m_importance = 3;
    m_value = ui->slider->value();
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
    return ui->slider->value();
}

QString RatingElement::title() const
{
    return ui->title_label->text();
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
    return chainFocus(previous, {ui->title_button, ui->slider});
}

QWidget *RatingElement::lastControl() const
{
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
    // The description itself, so that notes can be found without opening
    // every cell's dialog.
    ui->title_button->setToolTip(m_description.isEmpty() ? tr("Describe this rating")
                                                         : toolTipText(m_description));
}

void RatingElement::setValue(int p_Value)
{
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
    auto *dialog = new DescriptionDialog(ui->title_label->text(), m_description, this);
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
    if (watched == ui->slider && event->type() == QEvent::KeyPress) {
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
