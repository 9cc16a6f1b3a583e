#ifndef CRITERIAELEMENT_H
#define CRITERIAELEMENT_H

#include <QWidget>

namespace Ui {
class CriteriaElement;
}

class CriteriaElement : public QWidget
{
    Q_OBJECT

public:
    explicit CriteriaElement(QWidget *parent = nullptr);
    ~CriteriaElement() override;

private:
    Ui::CriteriaElement *ui;
};

#endif // CRITERIAELEMENT_H
