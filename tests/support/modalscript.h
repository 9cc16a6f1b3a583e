#ifndef MODALSCRIPT_H
#define MODALSCRIPT_H

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <functional>

class QFileDialog;
class QWidget;

// Puts path into a file dialog's name field, whether or not the field has
// the focus yet.
void selectFileIn(QFileDialog *dialog, const QString &path);

// Answers the modal dialogs and message boxes that a test triggers, in the
// order they appear, and records what each one said. Arm it before the call
// that opens the first box; check finished() afterwards.
class ModalScript : public QObject
{
public:
    using Action = std::function<void(QWidget *)>;

    explicit ModalScript(QObject *parent = nullptr);

    // Presses a standard button of the next message box.
    ModalScript &press(QMessageBox::StandardButton button);
    // Picks path in the next file dialog, or cancels it when path is empty.
    ModalScript &chooseFile(const QString &path);
    // Runs any action on the next modal widget.
    ModalScript &then(Action action);

    bool finished() const { return m_actions.empty(); }
    int answered() const { return m_titles.size(); }
    QStringList titles() const { return m_titles; }
    QStringList texts() const { return m_texts; }
    QList<QMessageBox::Icon> icons() const { return m_icons; }

private:
    void poll();

    QTimer m_timer;
    std::deque<Action> m_actions;
    QPointer<QWidget> m_last;
    QStringList m_titles;
    QStringList m_texts;
    QList<QMessageBox::Icon> m_icons;
};

// Closes whatever box comes after the ones script expects, so that a
// surprise shows in the recorded titles instead of hanging the test.
void closeStrays(ModalScript &script);

#endif // MODALSCRIPT_H
