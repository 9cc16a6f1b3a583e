#include "errormessage.h"

#include <QMessageBox>

void ErrorMessage::show(QWidget *parent, const QString &text, const QString &details)
{
    QMessageBox box(QMessageBox::Warning, tr("Error"), text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(details);
    box.exec();
}

QString ErrorMessage::sentence(const QString &reason)
{
    QString sentence = reason.trimmed();
    if (!sentence.isEmpty()) {
        sentence[0] = sentence.at(0).toUpper();
        if (!sentence.endsWith(QLatin1Char('.')))
            sentence += QLatin1Char('.');
    }
    return sentence;
}
