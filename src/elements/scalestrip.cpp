#include "scalestrip.h"

#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>

ScaleStrip::ScaleStrip(QWidget *parent)
    : QWidget(parent)
{ }

void ScaleStrip::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    // A style sheet that gives the strip a background draws that instead.
    if (testAttribute(Qt::WA_StyledBackground))
        return;

    // Painted here rather than through a style sheet: a style sheet on every
    // cell would send each of its widgets through the style-sheet style,
    // which makes a big table several times slower to build and bigger.
    // Screens above the plain density get the picture drawn at twice the
    // size, which Qt reads with a device pixel ratio of 2.
    const bool dense = devicePixelRatioF() > 1.0;
    const QString key = dense ? QStringLiteral("palvenor/scale@2x") : QStringLiteral("palvenor/scale");
    QPixmap scale;
    if (!QPixmapCache::find(key, &scale)) {
        scale.load(dense ? QStringLiteral(":/images/scale@2x.png") : QStringLiteral(":/images/scale.png"));
        QPixmapCache::insert(key, scale);
    }
    QPainter painter(this);
    painter.drawTiledPixmap(rect(), scale);
}
