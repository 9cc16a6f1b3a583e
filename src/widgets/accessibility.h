#ifndef ACCESSIBILITY_H
#define ACCESSIBILITY_H

// Setting a control's accessible name or description makes Qt build and keep
// an accessibility interface for it at once, which a table of thousands of
// cells feels when it is read. So the table's elements name their controls
// only while accessibility is on (a screen reader or another client is
// listening), and every element present is named the moment it comes on.
namespace Accessibility {

// Whether controls should carry their names now.
bool isOn();

} // namespace Accessibility

#endif // ACCESSIBILITY_H
