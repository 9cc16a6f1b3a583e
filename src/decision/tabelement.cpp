#include "tabelement.h"
#include "ui_tabelement.h"

TabElement::TabElement(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::TabElement)
{
    ui->setupUi(this);
}

TabElement::~TabElement()
{
    delete ui;
}
