#include "tablecommand.h"

#include "tabelement.h"

TableCommand::TableCommand(TabElement *decision, QWidget *element, Action action, const QString &text)
    : QUndoCommand(text)
    , m_decision(decision)
    , m_element(element)
    , m_action(action)
{ }

TableCommand::~TableCommand()
{
    // Nothing can bring the element back any more.
    if (m_holdsOut && m_element)
        m_decision->discardWithdrawn(m_element);
}

void TableCommand::undo()
{
    setPresent(m_action == Remove);
}

void TableCommand::redo()
{
    const bool first = !m_recorded;
    m_recorded = true;
    if (first && m_action == Add)
        return;
    setPresent(m_action == Add);
}

void TableCommand::setPresent(bool present)
{
    if (!m_element || present != m_holdsOut)
        return;
    if (present)
        m_decision->restore(m_element);
    else
        m_decision->withdraw(m_element);
    m_holdsOut = !present;
}
