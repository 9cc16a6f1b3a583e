#include "scalecolour.h"

#include <QtGlobal>

#include <iterator>

namespace {

struct Stop
{
    double x;
    int red, green, blue;
};

// Sampled from the scale picture (182 pixels wide) that the cells show.
const Stop Stops[] = {
        {0, 230, 28, 0}, {42, 242, 137, 0}, {87, 255, 253, 0}, {133, 132, 199, 0}, {181, 4, 140, 0},
};

int mix(int from, int to, double t)
{
    return qRound(from + (to - from) * t);
}

} // namespace

QColor ScaleColour::of(int rating)
{
    // The strip shows -5 at its left edge and +5 at its right edge.
    const double x = (qBound(-5, rating, 5) + 5) * 181.0 / 10.0;
    for (int i = 1; i < int(std::size(Stops)); ++i) {
        const Stop &a = Stops[i - 1];
        const Stop &b = Stops[i];
        if (x <= b.x) {
            const double t = (x - a.x) / (b.x - a.x);
            return QColor(mix(a.red, b.red, t), mix(a.green, b.green, t), mix(a.blue, b.blue, t));
        }
    }
    const Stop &last = Stops[std::size(Stops) - 1];
    return QColor(last.red, last.green, last.blue);
}
