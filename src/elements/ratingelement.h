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
    explicit RatingElement(QWidget *parent = nullptr);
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
    // Names the controls for screen readers while accessibility is on.
    void updateAccessibleNames();

signals:
    void destroyedRating(RatingElement *p_Rating);
    void changed(bool p_Changed);

public slots:
    void setTitle(QString p_Title);
    void setDescription(QString value);
    void setValue(int p_Value);
    void setImportance(int value);

private slots:
    void showDescriptionDialog();
    void valueChanged(int p_Value);

private:
    Ui::RatingElement *ui;
    int m_importance = 3;
    QString m_description;
    QString m_optionTitle;
    QString m_criterionTitle;
};

#endif // RATINGELEMENT_H
