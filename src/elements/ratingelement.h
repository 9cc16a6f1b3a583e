#ifndef RATINGELEMENT_H
#define RATINGELEMENT_H

#include <QWidget>

namespace Ui {
class RatingElement;
}

class RatingElement : public QWidget
{
    Q_OBJECT

public:
    explicit RatingElement(QWidget *parent = nullptr);
    ~RatingElement() override;

private:
    Ui::RatingElement *ui;
};

#endif // RATINGELEMENT_H
