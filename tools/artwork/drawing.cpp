/*
 * Renders the program's artwork into images with QPainter: square toolbar motifs, an application
 * icon, a wordmark and a colour scale. Small helpers build QPainterPath shapes (polygons,
 * rectangles, ellipses, strokes turned into filled areas) and combine them by union, subtraction
 * and intersection. fillOutlined draws an edge by filling the whole shape in the edge colour and
 * then its inset in the body colour, and knockOut erases a transparent halo before an overlapping
 * shape is painted. Grid maps a 16-unit design space onto the requested pixel size. The public
 * functions paint on a transparent premultiplied canvas and return plain ARGB32; drawScale writes
 * its pixels directly.
 */
#include "drawing.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <QTransform>
#include <QtMath>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace {

const QColor paper(0xff, 0xff, 0xff);
const QColor paperEdge(0x6b, 0x77, 0x85);
const QColor paperFold(0xd9, 0xde, 0xe4);
const QColor paperText(0xa9, 0xb2, 0xbc);
const QColor green(0x2e, 0xa0, 0x4a);
const QColor greenDark(0x1b, 0x6e, 0x31);
const QColor blue(0x3a, 0x8e, 0xe6);
const QColor blueDark(0x1d, 0x5c, 0xac);
const QColor red(0xdc, 0x3a, 0x2f);
const QColor redDark(0x9e, 0x23, 0x1b);
const QColor floppy(0x3c, 0x5f, 0x90);
const QColor floppyDark(0x21, 0x36, 0x57);
const QColor shutter(0xcc, 0xd4, 0xdc);
const QColor label(0xf6, 0xf8, 0xfa);
const QColor pencilBody(0xf3, 0xb4, 0x2e);
const QColor pencilWood(0xf7, 0xdc, 0xaa);
const QColor pencilEraser(0xec, 0x86, 0x98);
const QColor pencilEdge(0x5a, 0x41, 0x12);
const QColor graphite(0x33, 0x33, 0x33);
const QColor dieBody(0x1c, 0x1c, 0x1e);
const QColor dieEdge(0x6a, 0x6a, 0x70);
const QColor steel(0xa9, 0xb5, 0xc1);
const QColor steelDark(0x4b, 0x56, 0x62);
const QColor gear(0x85, 0x92, 0x9f);
const QColor ink(0x26, 0x30, 0x3b);

QImage canvas(int width, int height)
{
    // The premultiplied format is the one QPainter draws into fastest; the fill is needed because
    // a new QImage's pixel data is uninitialised.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QPolygonF points(std::initializer_list<QPointF> list)
{
    QPolygonF polygon;
    for (const QPointF &point : list)
        polygon << point;
    return polygon;
}

QPainterPath polygonPath(const QPolygonF &polygon)
{
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    return path;
}

QPainterPath rectPath(const QRectF &rect)
{
    QPainterPath path;
    path.addRect(rect);
    return path;
}

QPainterPath ellipsePath(const QPointF &centre, qreal rx, qreal ry)
{
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

QPainterPath strokePath(const QPainterPath &path, qreal width, Qt::PenCapStyle cap = Qt::FlatCap,
                        Qt::PenJoinStyle join = Qt::MiterJoin)
{
    // Turns the outline of a path into a filled area of the given width, centred on the line;
    // simplified() merges the overlapping pieces so later boolean operations see a single clean
    // region.
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(cap);
    stroker.setJoinStyle(join);
    // Keeps sharp joins mitred rather than bevelled up to a limit of 8, so pointed strokes such as
    // the V in the logo keep their tips.
    stroker.setMiterLimit(8);
    return stroker.createStroke(path).simplified();
}

QPainterPath line(const QPointF &from, const QPointF &to)
{
    QPainterPath path(from);
    path.lineTo(to);
    return path;
}

// The shape less a band of the given width along its edge.
QPainterPath inset(const QPainterPath &path, qreal width)
{
    // A stroke of twice the width reaches width on each side of the edge, so subtracting it
    // shrinks the shape by width; a 10 x 10 square with width 1 leaves an 8 x 8 square.
    return path.subtracted(strokePath(path, 2 * width));
}

// Fills the shape and draws its outline inside it, so that the outline stays
// sharp and the shape keeps its exact extent. A width of 0 means no outline.
void fillOutlined(QPainter &painter, const QPainterPath &path, const QColor &fill, const QColor &outline,
                  qreal width = 1)
{
    // Callers pass 0 where the picture is too small for an edge, as drawDocumentNew does below 32
    // pixels and drawAppIcon below 48.
    if (width <= 0) {
        painter.fillPath(path, fill);
        return;
    }
    // The order matters: the outline colour covers the whole shape, and the inset fill then leaves
    // only a band of it showing; reversed, the body would be hidden.
    painter.fillPath(path, outline);
    painter.fillPath(inset(path, width), fill);
}

// Clears a transparent gap around the shape, so that it stands apart from what
// lies under it on any background.
void knockOut(QPainter &painter, const QPainterPath &shape, qreal gap)
{
    painter.save();
    // DestinationOut removes destination coverage wherever the source is opaque, so filling with
    // opaque black clears those pixels to transparent whatever colour is chosen.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    // Round caps and joins keep the gap the same width around corners; uniting with the shape
    // clears its interior as well, so the shape painted next does not blend with anything under
    // it.
    painter.fillPath(strokePath(shape, 2 * gap, Qt::RoundCap, Qt::RoundJoin).united(shape), Qt::black);
    painter.restore();
}

// A 16-unit design grid laid over a canvas of any size. Edges snap to whole
// pixels so that the 16, 24 and 32 pixel renderings stay sharp; slanted and
// round shapes use the unsnapped points.
class Grid
{
public:
    // Units per pixel: a 24-pixel icon gives 1.5, so unit 12 lands on pixel 18.
    explicit Grid(int size)
        : m_scale(size / 16.0)
    { }

    // std::round rounds halves away from zero: 1 unit at size 24 is 1.5 pixels and snaps to 2.
    qreal snap(qreal units) const { return std::round(units * m_scale); }
    qreal length(qreal units) const { return units * m_scale; }
    QPointF point(qreal x, qreal y) const { return {x * m_scale, y * m_scale}; }
    QPointF snapped(qreal x, qreal y) const { return {snap(x), snap(y)}; }
    QRectF rect(qreal left, qreal top, qreal right, qreal bottom) const
    {
        // Both corners are snapped, so the rectangle's edges lie on pixel boundaries.
        return QRectF(snapped(left, top), snapped(right, bottom));
    }
    QPolygonF polygon(std::initializer_list<QPointF> units) const
    {
        QPolygonF result;
        // Every vertex is snapped, slanted edges included; shapes that must stay unsnapped use
        // point() instead.
        for (const QPointF &unit : units)
            result << snapped(unit.x(), unit.y());
        return result;
    }

private:
    qreal m_scale;
};

// The odd whole number nearest to value, for bars centred on a pixel centre.
int nearestOdd(qreal value)
{
    // Works by halving, flooring and doubling: 13.5 gives 2 * 6 + 1 = 13, 4.5 gives 2 * 2 + 1 = 5
    // and 18 gives 2 * 9 + 1 = 19.
    return 2 * int(std::floor(value / 2)) + 1;
}

QPainterPath plusPath(const QPointF &centre, qreal half, qreal thickness)
{
    const QRectF across(centre.x() - half, centre.y() - thickness / 2, 2 * half, thickness);
    const QRectF down(centre.x() - thickness / 2, centre.y() - half, thickness, 2 * half);
    // The bars are united rather than drawn in turn, so their overlap is a single region and
    // fillOutlined insets the whole cross rather than each bar.
    return rectPath(across).united(rectPath(down));
}

QPainterPath crossPath(const QPointF &centre, qreal half, qreal thickness)
{
    QTransform turn;
    turn.translate(centre.x(), centre.y());
    turn.rotate(45);
    // The plus is built at the origin and the transform rotates it before moving it, so the cross
    // turns about its own centre.
    return turn.map(plusPath(QPointF(0, 0), half, thickness));
}

void drawDocumentNew(QPainter &painter, int size)
{
    const Grid grid(size);
    const QPainterPath sheet = polygonPath(grid.polygon({{2, 1}, {9, 1}, {12, 4}, {12, 15}, {2, 15}}));
    fillOutlined(painter, sheet, paper, paperEdge);
    // The fold is a triangle laid over the sheet's cut-off top-right corner.
    fillOutlined(painter, polygonPath(grid.polygon({{9, 1}, {9, 4}, {12, 4}})), paperFold, paperEdge);

    // At 16 pixels span is 9 and thickness 3, at 24 they are 13 and 5, and at 32 they are 19 and
    // 7.
    const int span = nearestOdd(size * 9.0 / 16);
    const int thickness = nearestOdd(size * 3.0 / 16);
    // Puts the plus's right and bottom ends on the canvas edge: at 16 the centre is 16 - 4.5 =
    // 11.5, so the bars run from 7 to 16, and the 3-pixel bar from 10 to 13.
    const qreal centre = size - span / 2.0;
    const QPainterPath plus = plusPath(QPointF(centre, centre), span / 2.0, thickness);
    // The one-unit gap keeps the green plus distinct from the sheet's edge below it.
    knockOut(painter, plus, grid.length(1));
    fillOutlined(painter, plus, green, greenDark, size >= 32 ? 1 : 0);
}

void drawDocumentOpen(QPainter &painter, int size)
{
    const Grid grid(size);
    // Painted first, as the back of the folder; the paper and then the front flap overlap it in
    // drawing order.
    painter.fillPath(polygonPath(grid.polygon({{1, 5}, {15, 5}, {15, 12}, {1, 12}})), blueDark);
    fillOutlined(painter, rectPath(grid.rect(4, 1, 12, 12)), paper, paperEdge);
    painter.fillRect(grid.rect(6, 3, 10, 4), paperText);
    painter.fillRect(grid.rect(6, 5, 10, 6), paperText);
    const QPainterPath front = polygonPath(grid.polygon({{0, 8}, {16, 8}, {14, 15}, {2, 15}}));
    fillOutlined(painter, front, blue, blueDark);
}

// A floppy disk filling the square of side `side` units at (x, y).
void drawFloppy(QPainter &painter, const Grid &grid, qreal x, qreal y, qreal side)
{
    // Maps fractions of the square to design units; box() snaps its corners through the grid.
    const auto at = [&](qreal fx, qreal fy) { return QPointF(x + fx * side, y + fy * side); };
    const auto box = [&](qreal l, qreal t, qreal r, qreal b) {
        return grid.rect(x + l * side, y + t * side, x + r * side, y + b * side);
    };
    const QPainterPath body =
            polygonPath(grid.polygon({at(0, 0), at(0.82, 0), at(1, 0.18), at(1, 1), at(0, 1)}));
    fillOutlined(painter, body, floppy, floppyDark);
    fillOutlined(painter, rectPath(box(0.25, 0, 0.72, 0.38)), shutter, floppyDark);
    // The dark slot sits inside the shutter drawn on the line above.
    painter.fillRect(box(0.5, 0.08, 0.62, 0.3), floppyDark);
    fillOutlined(painter, rectPath(box(0.16, 0.56, 0.84, 1)), label, floppyDark);
}

// A pencil lying from its point at tip towards angle (degrees, clockwise).
void drawPencil(QPainter &painter, const QPointF &tip, qreal length, qreal thickness, qreal angle)
{
    // The pencil is built in its own frame: x runs from the tip at 0 to length, y across it from
    // -half to half.
    const qreal half = thickness / 2;
    const qreal point = thickness * 1.2;
    const qreal eraser = thickness * 0.9;
    QTransform place;
    place.translate(tip.x(), tip.y());
    // Translate then rotate turns the frame about the tip; with y pointing down, -45 degrees sends
    // the pencil up and to the right.
    place.rotate(angle);

    const QPainterPath outline =
            place.map(polygonPath(points({QPointF(0, 0), QPointF(point, -half), QPointF(length, -half),
                                          QPointF(length, half), QPointF(point, half)})));
    knockOut(painter, outline, thickness / 4);
    // The whole shape is first filled in the edge colour; the clipped fills below leave a
    // one-pixel band of it showing.
    painter.fillPath(outline, pencilEdge);

    painter.save();
    // The clip is the outline shrunk by one pixel, so every part is cut to the same edge; the
    // parts below overshoot by one pixel to reach that edge with no gap.
    painter.setClipPath(inset(outline, 1));
    painter.fillPath(outline, pencilBody);
    painter.fillPath(place.map(polygonPath(
                             points({QPointF(-1, 0), QPointF(point, -half - 1), QPointF(point, half + 1)}))),
                     pencilWood);
    // Lead length and half-width are both 45% of the point's, so the lead lies on the same slope
    // as the sharpened wood.
    const qreal lead = point * 0.45;
    painter.fillPath(place.map(polygonPath(points({QPointF(-1, 0), QPointF(lead, -half * 0.45 - 1),
                                                   QPointF(lead, half * 0.45 + 1)}))),
                     graphite);
    // The eraser band takes the last 0.9 thickness of the pencil and runs one pixel past its end.
    painter.fillPath(place.map(rectPath(QRectF(length - eraser, -half - 1, eraser + 1, thickness + 2))),
                     pencilEraser);
    painter.restore();
}

void drawDocumentSaveAs(QPainter &painter, int size)
{
    const Grid grid(size);
    // The floppy covers units 0.5 to 13, and the pencil is drawn over it, with its own knock-out
    // gap.
    drawFloppy(painter, grid, 0.5, 0.5, 12.5);
    drawPencil(painter, grid.point(7, 15.5), grid.length(12.2), grid.length(4), -45);
}

void drawDocumentSaveAll(QPainter &painter, int size)
{
    const Grid grid(size);
    drawFloppy(painter, grid, 0, 0, 11);
    const QRectF front = grid.rect(5, 5, 16, 16);
    // Clears a one-unit gap around the front disk's square so the two disks stay apart.
    knockOut(painter, rectPath(front), grid.length(1));
    drawFloppy(painter, grid, 5, 5, 11);
}

void drawDie(QPainter &painter, int size)
{
    // An odd side puts the middle pip on a pixel centre.
    const int side = size - 1;
    // At 16 pixels the side is 15, so the middle is 7.5, a pixel centre.
    const QRectF body(0, 0, side, side);
    QPainterPath path;
    path.addRoundedRect(body, side * 0.17, side * 0.17);
    fillOutlined(painter, path, dieBody, dieEdge);

    const qreal middle = side / 2.0;
    // Whole-pixel offsets keep the corner pips on pixel centres like the middle one: at side 15
    // the offset is round(4.05) = 4, at side 31 it is round(8.37) = 8.
    const int offset = int(std::round(side * 0.27));
    // An odd pip centred on a half pixel has whole-pixel edges: side 15 gives 3, side 31 gives 5.
    const int pip = nearestOdd(side * 0.19);
    const std::array<QPointF, 5> pips {QPointF(middle - offset, middle - offset),
                                       QPointF(middle + offset, middle - offset), QPointF(middle, middle),
                                       QPointF(middle - offset, middle + offset),
                                       QPointF(middle + offset, middle + offset)};
    // Three pixels make a poor circle; a softened square reads as a pip.
    const qreal rounding = pip <= 3 ? 0.2 : 0.5;
    for (const QPointF &centre : pips) {
        QPainterPath path;
        path.addRoundedRect(QRectF(centre.x() - pip / 2.0, centre.y() - pip / 2.0, pip, pip), pip * rounding,
                            pip * rounding);
        painter.fillPath(path, Qt::white);
    }
}

void drawAbout(QPainter &painter, int size)
{
    const qreal middle = size / 2.0;
    // The radius stops half a pixel short of each canvas edge.
    fillOutlined(painter, ellipsePath(QPointF(middle, middle), middle - 0.5, middle - 0.5), blue, blueDark);
    // Even stem widths centred on the integer middle of an even canvas put both edges on whole
    // pixels: 16 gives 2, 24 and 32 give 4.
    const qreal stem = 2 * std::round(size / 16.0);
    const qreal dotTop = std::round(size * 0.2);
    QPainterPath dot;
    dot.addRoundedRect(QRectF(middle - stem / 2, dotTop, stem, stem), stem * 0.3, stem * 0.3);
    painter.fillPath(dot, Qt::white);
    painter.fillRect(QRectF(QPointF(middle - stem / 2, std::round(size * 0.42)),
                            QPointF(middle + stem / 2, std::round(size * 0.8))),
                     Qt::white);
}

void drawClose(QPainter &painter, int size)
{
    const qreal middle = size / 2.0;
    fillOutlined(painter, ellipsePath(QPointF(middle, middle), middle - 0.5, middle - 0.5), red, redDark);
    const qreal arm = size * 0.2;
    // At least 2 pixels; 24 gives 3 and 32 gives 4.
    const qreal width = std::max(2.0, std::round(size / 8.0));
    QPen pen(Qt::white, width, Qt::SolidLine, Qt::FlatCap);
    painter.setPen(pen);
    painter.drawLine(QPointF(middle - arm, middle - arm), QPointF(middle + arm, middle + arm));
    painter.drawLine(QPointF(middle + arm, middle - arm), QPointF(middle - arm, middle + arm));
    // Returns the painter to the no-pen state drawMotif set up.
    painter.setPen(Qt::NoPen);
}

void drawAdd(QPainter &painter, int size)
{
    const qreal middle = size / 2.0;
    // Always even: 16 gives 4, 24 gives 6, 32 gives 8; at 16 the arms span from 1 to 15.
    const qreal thickness = 2 * std::round(size / 8.0);
    fillOutlined(painter, plusPath(QPointF(middle, middle), std::round(size * 0.44), thickness), green,
                 greenDark);
}

void drawDelete(QPainter &painter, int size)
{
    const qreal middle = size / 2.0;
    const qreal thickness = size * 0.25;
    // Sized so the bars' outer corners stop half a pixel inside the canvas: at 16, half is 7.5 *
    // 1.414 - 2 = 8.6, and the corner at (8.6, 2) rotated 45 degrees lies 7.5 from the centre
    // along one axis.
    const qreal half = (middle - 0.5) * std::sqrt(2.0) - thickness / 2;
    fillOutlined(painter, crossPath(QPointF(middle, middle), half, thickness), red, redDark);
}

void drawCancel(QPainter &painter, int size)
{
    const qreal middle = size / 2.0;
    const qreal outer = middle - 0.5;
    // At least 2 pixels: 16 gives round(2.56) = 3, 24 gives 4 and 32 gives 5.
    const qreal ring = std::max(2.0, std::round(size * 0.16));
    const QPainterPath disc = ellipsePath(QPointF(middle, middle), outer, outer);
    const QPainterPath hole = ellipsePath(QPointF(middle, middle), outer - ring, outer - ring);
    // Gives the sign a white face behind the ring and bar.
    painter.fillPath(hole, Qt::white);

    QTransform turn;
    turn.translate(middle, middle);
    turn.rotate(45);
    const QPainterPath bar = turn.map(rectPath(QRectF(-outer, -ring / 2, 2 * outer, ring)));
    // The full-width bar is trimmed to the disc, and ring and bar are filled as one region so
    // their overlap does not blend twice at antialiased edges.
    painter.fillPath(disc.subtracted(hole).united(bar.intersected(disc)), red);
}

void drawPreferences(QPainter &painter, int size)
{
    const Grid grid(size);

    const QPointF hub = grid.point(11, 5);
    const qreal outer = grid.length(4.6);
    const qreal root = grid.length(3.4);
    const int teeth = 8;
    QPolygonF wheel;
    for (int i = 0; i < teeth; ++i) {
        // Eight teeth 45 degrees apart; each adds four vertices, root at plus and minus 15 degrees
        // and tip at plus and minus 9, so the wheel has 32 points and straight root segments
        // between teeth.
        const qreal centre = i * 360.0 / teeth;
        for (const auto &[radius, degrees] : {std::pair<qreal, qreal> {root, centre - 15},
                                              {outer, centre - 9},
                                              {outer, centre + 9},
                                              {root, centre + 15}}) {
            const qreal radians = qDegreesToRadians(degrees);
            wheel << hub + QPointF(radius * std::cos(radians), radius * std::sin(radians));
        }
    }
    const QPainterPath cog =
            polygonPath(wheel).subtracted(ellipsePath(hub, grid.length(1.4), grid.length(1.4)));
    fillOutlined(painter, cog, gear, steelDark);

    // The spanner lies corner to corner, its open jaw facing the top left.
    const QPointF head = grid.point(4, 4);
    const QPointF end = grid.point(14.6, 14.6);
    const qreal reach = std::hypot(end.x() - head.x(), end.y() - head.y());
    const qreal headRadius = grid.length(3.6);
    const qreal handle = grid.length(1.6);
    // Built lying along the positive x axis from the origin: head disc, handle bar to reach, and a
    // round end.
    QPainterPath spanner = ellipsePath(QPointF(0, 0), headRadius, headRadius);
    spanner = spanner.united(rectPath(QRectF(0, -handle, reach, 2 * handle)));
    spanner = spanner.united(ellipsePath(QPointF(reach, 0), handle, handle));
    // Cuts a slot 2.8 units high from outside the head's left edge to just past its centre,
    // leaving an open jaw pointing along negative x.
    spanner = spanner.subtracted(rectPath(
            QRectF(-headRadius - 1, -grid.length(1.4), headRadius + grid.length(1.2), grid.length(2.8))));
    QTransform place;
    place.translate(head.x(), head.y());
    // Rotating 45 degrees turns the negative x jaw towards the top left and lays the handle along
    // the diagonal to end.
    place.rotate(45);
    spanner = place.map(spanner);
    // The gap separates the spanner from the cog it overlaps.
    knockOut(painter, spanner, grid.length(0.8));
    fillOutlined(painter, spanner, steel, steelDark);
}

} // namespace

QImage drawMotif(Motif motif, int size)
{
    QImage image = canvas(size, size);
    QPainter painter(&image);
    // Antialiasing smooths curves and slants; straight snapped edges stay sharp because they lie
    // on pixel boundaries.
    painter.setRenderHint(QPainter::Antialiasing);
    // No pen, so only fills mark the image; drawClose sets its own pen and clears it again.
    painter.setPen(Qt::NoPen);
    switch (motif) {
    case Motif::DocumentNew:
        drawDocumentNew(painter, size);
        break;
    case Motif::DocumentOpen:
        drawDocumentOpen(painter, size);
        break;
    case Motif::DocumentSave:
        // The single floppy fills units 1 to 15.
        drawFloppy(painter, Grid(size), 1, 1, 14);
        break;
    case Motif::DocumentSaveAs:
        drawDocumentSaveAs(painter, size);
        break;
    case Motif::DocumentSaveAll:
        drawDocumentSaveAll(painter, size);
        break;
    case Motif::Die:
        drawDie(painter, size);
        break;
    case Motif::About:
        drawAbout(painter, size);
        break;
    case Motif::Close:
        drawClose(painter, size);
        break;
    case Motif::Add:
        drawAdd(painter, size);
        break;
    case Motif::Delete:
        drawDelete(painter, size);
        break;
    case Motif::Preferences:
        drawPreferences(painter, size);
        break;
    case Motif::Cancel:
        drawCancel(painter, size);
        break;
    }
    // Painting must be finished before the image is read for conversion.
    painter.end();
    // Converts from premultiplied to straight alpha for the encoders.
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage drawAppIcon(int size)
{
    QImage image = canvas(size, size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    const qreal s = size;
    const qreal middle = s / 2;
    // Up to 32 pixels the parts are too thin for an outline and stay one flat colour.
    const qreal outline = size >= 48 ? std::max(1.0, std::round(s / 40)) : 0;

    // Always even and at least 2, so the post centred on the middle has whole-pixel edges: 16
    // gives 2 and 256 gives 24.
    const qreal post = std::max(2.0, 2 * std::round(s * 0.045));
    const qreal beamTop = std::round(s * 0.2);
    const qreal beamHeight = std::max(2.0, std::round(s * 0.065));
    const qreal beamInset = std::round(s * 0.12);
    const qreal footTop = std::round(s * 0.82);
    const qreal footBottom = std::round(s * 0.93);
    // Cords hang from the beam's vertical middle.
    const qreal hangY = beamTop + beamHeight / 2;
    const qreal rimY = std::round(s * 0.6);
    const qreal panHalf = s * 0.17;
    const qreal panDepth = s * 0.14;
    const qreal cord = std::max(1.2, s * 0.022);
    const std::array<qreal, 2> hangX {s * 0.18, s - s * 0.18};

    QPainterPath cords;
    for (qreal x : hangX) {
        // Each pan hangs from two cords reaching 86% of the way to its rim ends; uniting them
        // keeps the overlap at the hang point from darkening twice.
        cords = cords.united(
                strokePath(line(QPointF(x, hangY), QPointF(x - panHalf * 0.86, rimY)), cord, Qt::RoundCap));
        cords = cords.united(
                strokePath(line(QPointF(x, hangY), QPointF(x + panHalf * 0.86, rimY)), cord, Qt::RoundCap));
    }
    // Drawn first so the pans and beam cover the cords' ends.
    painter.fillPath(cords, greenDark);

    for (qreal x : hangX) {
        QPainterPath pan(QPointF(x - panHalf, rimY));
        // Starting at the left (180 degrees) and sweeping 180 runs through the bottom of the
        // ellipse to the right, so the bowl hangs below the rim and closeSubpath draws the rim.
        pan.arcTo(QRectF(x - panHalf, rimY - panDepth, 2 * panHalf, 2 * panDepth), 180, 180);
        pan.closeSubpath();
        fillOutlined(painter, pan, green, greenDark, outline);
    }

    // The post runs one pixel into the foot so the union leaves no seam.
    QPainterPath frame = rectPath(QRectF(middle - post / 2, beamTop, post, footTop - beamTop + 1));
    QPainterPath beam;
    beam.addRoundedRect(QRectF(beamInset, beamTop, s - 2 * beamInset, beamHeight), beamHeight / 2,
                        beamHeight / 2);
    frame = frame.united(beam);
    const qreal knob = std::max(1.5, s * 0.06);
    frame = frame.united(ellipsePath(QPointF(middle, beamTop - knob * 0.3), knob, knob));
    frame = frame.united(polygonPath(
            points({QPointF(middle - s * 0.1, footTop), QPointF(middle + s * 0.1, footTop),
                    QPointF(middle + s * 0.27, footBottom), QPointF(middle - s * 0.27, footBottom)})));
    // The frame is outlined as one shape, so the edge runs around post, beam, knob and foot
    // together.
    fillOutlined(painter, frame, green, greenDark, outline);

    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage drawLogo(int scale)
{
    // The canvas is scale times larger and painter.scale lets the drawing below use 322 x 40 units
    // throughout.
    QImage image = canvas(322 * scale, 40 * scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    painter.setPen(Qt::NoPen);

    // A geometric capital wordmark built from strokes rather than set in a font,
    // so that the picture does not depend on the fonts of the machine that draws
    // it. Slanted strokes run past the cap and base lines and are cut off flat.
    const qreal top = 5;
    const qreal base = 35;
    const qreal height = base - top;
    const qreal stroke = 6;
    const qreal gap = 11;
    // The cap-height band that trims the slanted strokes running past top and base.
    const QPainterPath band = rectPath(QRectF(0, top, 322, height));

    QPainterPath letters;
    qreal x = 0;

    // K
    letters = letters.united(rectPath(QRectF(x, top, stroke, height)));
    letters = letters.united(strokePath(
            line(QPointF(x + stroke * 0.6, top + height * 0.66), QPointF(x + 25, top - 3)), stroke));
    letters = letters.united(
            strokePath(line(QPointF(x + 11.5, top + height * 0.42), QPointF(x + 25, base + 3)), stroke));
    // Each letter advances by its own width plus the shared gap.
    x += 27 + gap;

    // O, in the product's green
    const QPainterPath ring = ellipsePath(QPointF(x + 15, top + height / 2), 15, height / 2)
                                      .subtracted(ellipsePath(QPointF(x + 15, top + height / 2), 15 - stroke,
                                                              height / 2 - stroke));
    x += 30 + gap;

    // R
    {
        const qreal bowl = 17;
        const qreal radius = bowl / 2;
        // The bowl is a rectangle capped by a half circle, less the same shape shrunk by the
        // stroke, leaving a D-shaped loop.
        QPainterPath outer = rectPath(QRectF(x, top, 13, bowl));
        outer = outer.united(ellipsePath(QPointF(x + 13, top + radius), radius, radius));
        QPainterPath inner = rectPath(QRectF(x + stroke, top + stroke, 13 - stroke, bowl - 2 * stroke));
        inner = inner.united(ellipsePath(QPointF(x + 13, top + radius), radius - stroke, radius - stroke));
        letters = letters.united(outer.subtracted(inner));
        letters = letters.united(rectPath(QRectF(x, top, stroke, height)));
        letters = letters.united(
                strokePath(line(QPointF(x + 11, top + bowl - 3), QPointF(x + 23.5, base + 3)), stroke));
        x += 24 + gap;
    }

    // V
    {
        // Both arms start 5 units above the cap line so the band trims them flat.
        QPainterPath vee(QPointF(x + 1, top - 5));
        vee.lineTo(QPointF(x + 13, base));
        vee.lineTo(QPointF(x + 25, top - 5));
        letters = letters.united(strokePath(vee, stroke));
        x += 26 + gap;
    }

    // E
    letters = letters.united(rectPath(QRectF(x, top, stroke, height)));
    letters = letters.united(rectPath(QRectF(x, top, 19, stroke)));
    // The middle bar is centred vertically and 2 units shorter than the others.
    letters = letters.united(rectPath(QRectF(x, top + (height - stroke) / 2, 17, stroke)));
    letters = letters.united(rectPath(QRectF(x, base - stroke, 19, stroke)));
    x += 19 + gap;

    // L L
    for (int i = 0; i < 2; ++i) {
        letters = letters.united(rectPath(QRectF(x, top, stroke, height)));
        letters = letters.united(rectPath(QRectF(x, base - stroke, 18, stroke)));
        x += 18 + gap;
    }
    // Drops the gap added after the last letter: the advances sum to 239, so width is 228.
    const qreal width = x - gap;

    // Centres the word with a whole-unit shift, 47 for a width of 228, so vertical stems stay on
    // pixel boundaries at any integer scale.
    painter.translate(std::round((322 - width) / 2), 0);
    // Letters are cut to the band before filling; the ring fits inside it and is drawn separately.
    painter.fillPath(letters.intersected(band), ink);
    painter.fillPath(ring, green);
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage drawScale(int scale)
{
    // Fixed colours at these columns, straight lines in between; computed per
    // pixel, as a gradient brush would round the fixed columns differently.
    struct Stop
    {
        int column;
        int red;
        int green;
    };
    const std::array<Stop, 5> stops {Stop {0, 230, 28}, Stop {42, 242, 137}, Stop {87, 255, 253},
                                     Stop {133, 132, 199}, Stop {181, 4, 140}};

    // Painted without QPainter in straight ARGB32; qRgb gives full alpha, so every pixel is
    // opaque.
    QImage image(182 * scale, 20 * scale, QImage::Format_ARGB32);
    // Only the first row is computed; the rest copy it.
    auto *first = reinterpret_cast<QRgb *>(image.scanLine(0));
    for (int column = 0; column < image.width(); ++column) {
        // The centre of the pixel on the 182-column scale; at scale 1 the
        // column itself.
        const double x = std::clamp((column + 0.5) / scale - 0.5, 0.0, 181.0);
        std::size_t i = 0;
        // Stops at the segment whose end column is at least x, and never past the last segment: x
        // = 100 passes 42 and 87 and stays in 87 to 133, with t = 13 / 46.
        while (i + 2 < stops.size() && x > stops.at(i + 1).column)
            ++i;
        const Stop &from = stops.at(i);
        const Stop &to = stops.at(i + 1);
        // A value equal to a stop's column stays in the segment ending there with t = 1, so it
        // gets exactly that stop's colour.
        const double t = (x - from.column) / (to.column - from.column);
        // For x = 100 this gives red 255 - 123 * 0.283 = 220 and green 253 - 54 * 0.283 = 238;
        // blue is always 0.
        first[column] = qRgb(int(std::lround(from.red + (to.red - from.red) * t)),
                             int(std::lround(from.green + (to.green - from.green) * t)), 0);
    }
    for (int row = 1; row < image.height(); ++row)
        std::copy(first, first + image.width(), reinterpret_cast<QRgb *>(image.scanLine(row)));
    return image;
}
