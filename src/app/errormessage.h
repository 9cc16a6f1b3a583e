#ifndef ERRORMESSAGE_H
#define ERRORMESSAGE_H

#include <QCoreApplication>
#include <QString>

class QWidget;

// How every failure reaches the user: a warning box titled "Error" over
// the window, with one OK button. Its text shows as written, even where a
// file's or a decision's name in it looks like markup.
class ErrorMessage
{
    Q_DECLARE_TR_FUNCTIONS(ErrorMessage)

public:
    // details, when there are any, stand beneath the text, as given.
    static void show(QWidget *parent, const QString &text, const QString &details = QString());
    // The system's reason for a failure as a sentence, so that a full disk
    // can be told from a missing permission: capitalised, with a full stop.
    static QString sentence(const QString &reason);
};

#endif // ERRORMESSAGE_H
