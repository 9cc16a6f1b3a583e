#ifndef SCALECOLOUR_H
#define SCALECOLOUR_H

#include <QColor>

// The colour of a rating on the red-yellow-green scale of the rating cells:
// red at -5, yellow at 0, green at +5.
class ScaleColour
{
public:
    static QColor of(int rating);
};

#endif // SCALECOLOUR_H
