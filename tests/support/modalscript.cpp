#include "modalscript.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>

ModalScript::ModalScript(QObject *parent)
    : QObject(parent)
{
    m_timer.setInterval(5);
    connect(&m_timer, &QTimer::timeout, this, &ModalScript::poll);
    m_timer.start();
}

ModalScript &ModalScript::press(QMessageBox::StandardButton button)
{
    return then([button](QWidget *widget) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        if (!box) {
            qWarning("ModalScript: expected a message box, got %s", widget->metaObject()->className());
            widget->close();
            return;
        }
        if (QAbstractButton *b = box->button(button))
            b->click();
        else
            box->close();
    });
}

void selectFileIn(QFileDialog *dialog, const QString &path)
{
    // The dialog leaves the name field alone while that field has the
    // focus, which it gets once the dialog's window is activated: sooner
    // or later than this script, as the machine goes.
    if (QWidget *focus = dialog->focusWidget())
        focus->clearFocus();
    dialog->selectFile(path);
}

ModalScript &ModalScript::chooseFile(const QString &path)
{
    return then([path](QWidget *widget) {
        auto *dialog = qobject_cast<QFileDialog *>(widget);
        if (!dialog) {
            qWarning("ModalScript: expected a file dialog, got %s", widget->metaObject()->className());
            widget->close();
            return;
        }
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        selectFileIn(dialog, path);
        // Accepting may ask whether to replace an existing file; that box
        // must open outside this timer's slot, or the script could never
        // answer it.
        QTimer::singleShot(0, dialog, [dialog] { static_cast<QDialog *>(dialog)->accept(); });
    });
}

ModalScript &ModalScript::then(Action action)
{
    m_actions.push_back(std::move(action));
    return *this;
}

void ModalScript::poll()
{
    if (m_actions.empty())
        return;
    QWidget *widget = QApplication::activeModalWidget();
    if (!widget || widget == m_last || !widget->isVisible())
        return;
    m_last = widget;
    m_titles << widget->windowTitle();
    if (auto *box = qobject_cast<QMessageBox *>(widget)) {
        m_texts << box->text();
        m_icons << box->icon();
    } else {
        m_texts << QString();
        m_icons << QMessageBox::NoIcon;
    }
    Action action = std::move(m_actions.front());
    m_actions.pop_front();
    action(widget);
}

void closeStrays(ModalScript &script)
{
    for (int i = 0; i < 3; ++i)
        script.then([](QWidget *modal) { modal->close(); });
}
