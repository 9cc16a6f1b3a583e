#ifndef HEADELEMENT_H
#define HEADELEMENT_H

#include <QWidget>

namespace Ui {
class HeadElement;
}

class HeadElement : public QWidget
{
    Q_OBJECT

public:
    explicit HeadElement(QWidget *parent = nullptr);
    ~HeadElement() override;

private:
    Ui::HeadElement *ui;
};

#endif // HEADELEMENT_H
