#ifndef TITLEEDITOR_H
#define TITLEEDITOR_H

#include <QLineEdit>
#include <QPointer>

class QLabel;

// Lets the person name a criterion or an option in place: a double-click on
// its title, F2 on any of its controls or "Rename..." from the title's
// context menu puts an edit field over the title label, holding the whole
// title selected. Return or leaving the field keeps the new title, Escape the
// old one; the field stays open while another window is active.
class TitleEditor : public QObject
{
    Q_OBJECT

public:
    // label shows the title; element holds the controls F2 works from.
    TitleEditor(QLabel *label, QWidget *element);

signals:
    // A new title was accepted; it differs from the old one and is clean.
    void renamed(const QString &from, const QString &to);

public slots:
    void start();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void finish(bool keep);
    void place();
    void showMenu(const QPoint &globalPos);

    QLabel *m_label;
    QPointer<QLineEdit> m_field;
    QPointer<QWidget> m_returnFocus;
};

#endif // TITLEEDITOR_H
