#include "headelement.h"
#include "ui_headelement.h"

HeadElement::HeadElement(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::HeadElement)
{
    ui->setupUi(this);
}

HeadElement::~HeadElement()
{
    delete ui;
}
