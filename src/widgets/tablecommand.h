#ifndef TABLECOMMAND_H
#define TABLECOMMAND_H

#include <QPointer>
#include <QUndoCommand>

class TabElement;
class QWidget;

// Adding or removing a criterion or an option as an undo step. While the step
// keeps an element out of the table, the element and its cells stay alive,
// hidden and unregistered, so that undo or redo can bring them back in their
// place with their ids and every value and description; they are deleted with
// the step.
class TableCommand : public QUndoCommand
{
public:
    enum Action { Add, Remove };

    // An added element is in the table already when the step is recorded; a
    // removed one leaves it when the step is first done.
    TableCommand(TabElement *decision, QWidget *element, Action action, const QString &text);
    ~TableCommand() override;

    void undo() override;
    void redo() override;

private:
    void setPresent(bool present);

    TabElement *m_decision;
    QPointer<QWidget> m_element;
    Action m_action;
    bool m_recorded = false;
    bool m_holdsOut = false;
};

#endif // TABLECOMMAND_H
