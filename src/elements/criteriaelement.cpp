#include "criteriaelement.h"
#include "ui_criteriaelement.h"

CriteriaElement::CriteriaElement(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::CriteriaElement)
{
    ui->setupUi(this);
}

CriteriaElement::~CriteriaElement()
{
    delete ui;
}
