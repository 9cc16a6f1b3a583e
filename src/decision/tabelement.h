#ifndef TABELEMENT_H
#define TABELEMENT_H

#include <QWidget>

namespace Ui {
class TabElement;
}

class TabElement : public QWidget
{
    Q_OBJECT

public:
    explicit TabElement(QWidget *parent = nullptr);
    ~TabElement() override;

private:
    Ui::TabElement *ui;
};

#endif // TABELEMENT_H
