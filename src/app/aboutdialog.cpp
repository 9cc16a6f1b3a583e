#include "aboutdialog.h"
#include "ui_aboutdialog.h"

#include "startup.h"

#include <QApplication>

AboutDialog::AboutDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::AboutDialog)
{
    ui->setupUi(this);
    ui->label_2->setText(noticeHtml());
    setAttribute(Qt::WA_DeleteOnClose);
    ui->name_label->setText(QStringLiteral("<span style=\" font-size:24pt;\">%1</span>")
                                    .arg(QApplication::applicationName().toHtmlEscaped()));
    ui->version_label->setText(QStringLiteral("<span style=\" font-size:18pt;\">%1</span>")
                                       .arg(QApplication::applicationVersion().toHtmlEscaped()));
    ui->icon_label->setPixmap(QApplication::windowIcon().pixmap(QSize(128, 128), QIcon::Normal, QIcon::Off));
    // The pictures say what they show to a screen reader.
    ui->icon_label->setAccessibleName(QApplication::applicationName());
    ui->date_label->setAccessibleName(tr("%1 logo").arg(QApplication::organizationName()));
    connect(ui->close_button, &QPushButton::clicked, this, &AboutDialog::close);
    adjustSize();
    setFixedSize(width(), height());
}

AboutDialog::~AboutDialog()
{
    delete ui;
}
