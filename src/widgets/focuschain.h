#ifndef FOCUSCHAIN_H
#define FOCUSCHAIN_H

#include <initializer_list>

class QEvent;
class QWidget;

// Puts controls into the keyboard focus chain one after the other, the first
// right after previous (or where it already is, when previous is null), and
// returns the last of them: the control that the next one follows.
QWidget *chainFocus(QWidget *previous, std::initializer_list<QWidget *> controls);

// For the event filter of a slider on a scrolling page: a wheel turned over
// the control while it lacks the keyboard focus scrolls the page instead, so
// that scrolling past a slider never changes its value. Returns true when
// the filter is to stop the event.
bool passWheelToPage(QWidget *control, QEvent *event);

#endif // FOCUSCHAIN_H
