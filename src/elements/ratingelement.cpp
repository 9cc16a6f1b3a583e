#include "ratingelement.h"
#include "ui_ratingelement.h"

RatingElement::RatingElement(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::RatingElement)
{
    ui->setupUi(this);
}

RatingElement::~RatingElement()
{
    delete ui;
}
