#ifndef DESCRIPTIONDIALOG_H
#define DESCRIPTIONDIALOG_H

#include <QDialog>

namespace Ui {
class DescriptionDialog;
}

// Modal editor for the description of one rating.
class DescriptionDialog : public QDialog
{
    Q_OBJECT

public:
    DescriptionDialog(const QString &p_Title, const QString &p_Description, QWidget *parent = nullptr);
    ~DescriptionDialog() override;

signals:
    void descriptionSet(QString p_Description);

public slots:
    void accept() override;

private:
    Ui::DescriptionDialog *ui;
};

#endif // DESCRIPTIONDIALOG_H
