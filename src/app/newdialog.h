#ifndef NEWDIALOG_H
#define NEWDIALOG_H

#include <QDialog>

namespace Ui {
class NewDialog;
}

// Asks for the name of a new decision.
class NewDialog : public QDialog
{
    Q_OBJECT

public:
    explicit NewDialog(QWidget *parent = nullptr);
    ~NewDialog() override;

signals:
    void createdNewNmae(QString p_Name);

public slots:
    void accept() override;

private:
    Ui::NewDialog *ui;
};

#endif // NEWDIALOG_H
