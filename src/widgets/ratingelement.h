#ifndef RATINGELEMENT_H
#define RATINGELEMENT_H

#include <QList>
#include <QWidget>

namespace Ui {
class RatingElement;
}

// One cell of the rating grid: how well one option meets one criterion.
class RatingElement : public QWidget
{
    Q_OBJECT

public:
    // A cell of a big table can wait with its controls until it is first
    // painted, focused or reached by the keyboard: until then it keeps its
    // value, title and description itself and answers every call alike.
    enum Building { BuildNow, BuildWhenShown };
    explicit RatingElement(QWidget *parent = nullptr, Building building = BuildNow);
    ~RatingElement() override;

    int value() const;
    int importance() const { return m_importance; }
    QString description() const { return m_description; }
    QString title() const;

    // Hides every cell of the list and schedules it for deletion, then
    // empties the list: a removed criterion or option takes its cells along.
    static void discard(QList<RatingElement *> &ratings);

    // The titles of the cell's option and criterion, which name its controls
    // for screen readers: "Rating of Model A for Price".
    void setOptionTitle(const QString &title);
    void setCriterionTitle(const QString &title);
    // Puts the cell's controls into the focus chain after previous, in
    // reading order (description button, then slider); returns the last.
    QWidget *placeInFocusChain(QWidget *previous);
    QWidget *lastControl() const;
    // Names the controls for screen readers while accessibility is on,
    // which builds a cell that has no controls yet.
    void updateAccessibleNames();
    // Makes the cell's controls now, if it has none yet.
    void ensureBuilt();
    bool isBuilt() const { return ui != nullptr; }
    // Watches the cell's slider with filter, now or once it is made.
    void watchControls(QObject *filter);

signals:
    void destroyedRating(RatingElement *p_Rating);
    void changed(bool p_Changed);
    // An edit of the value or the description, from what it was to what it
    // is now; reported before changed(), so that the decision can record it
    // as an undo step before it hears that something changed.
    void valueEdited(int p_From, int p_To);
    void descriptionEdited(QString p_From, QString p_To);
    // The user let go of the slider or took hold of it again: the next value
    // edit is a step of its own.
    void editRunEnded();

public slots:
    void setTitle(QString p_Title);
    void setDescription(QString value);
    void setValue(int p_Value);
    void setImportance(int value);

private slots:
    void showDescriptionDialog();
    void valueChanged(int p_Value);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    void updateDescriptionToolTip();
    // Asks for the cell to be painted again, whole.
    void updateArea();

    Ui::RatingElement *ui = nullptr;
    QString m_title;
    QObject *m_controlFilter = nullptr;
    int m_importance = 3;
    // The value last reported, to tell an edit where it started.
    int m_value = 0;
    QString m_description;
    QString m_optionTitle;
    QString m_criterionTitle;
};

#endif // RATINGELEMENT_H
