#ifndef FOCUSCHAIN_H
#define FOCUSCHAIN_H

#include <initializer_list>

class QWidget;

// Puts controls into the keyboard focus chain one after the other, the first
// right after previous (or where it already is, when previous is null), and
// returns the last of them: the control that the next one follows.
QWidget *chainFocus(QWidget *previous, std::initializer_list<QWidget *> controls);

#endif // FOCUSCHAIN_H
