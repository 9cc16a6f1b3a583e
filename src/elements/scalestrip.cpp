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
    const QString key = QStringLiteral("palvenor/scale");
    QPixmap scale;
    if (!QPixmapCache::find(key, &scale)) {
        scale.load(QStringLiteral(":/images/scale.png"));
        QPixmapCache::insert(key, scale);
    }
    QPainter painter(this);
    painter.drawTiledPixmap(rect(), scale);
}
