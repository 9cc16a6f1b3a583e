#include "scalestrip.h"

#include "contrast.h"

#include <QEvent>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>

namespace {

// The palette's text or background colour, whichever is more legible on the
// middle of the scale, where the value shows. Cells share their palette, so
// the answer is kept for the last one asked about.
QPalette::ColorRole textRoleOn(const QPalette &palette)
{
    static qint64 key = -1;
    static QPalette::ColorRole role = QPalette::WindowText;
    if (palette.cacheKey() != key) {
        const QColor middle(255, 253, 0);
        role = Contrast::ratio(palette.color(QPalette::WindowText), middle) >=
                        Contrast::ratio(palette.color(QPalette::Window), middle)
                ? QPalette::WindowText
                : QPalette::Window;
        key = palette.cacheKey();
    }
    return role;
}

} // namespace

ScaleStrip::ScaleStrip(QWidget *parent)
    : QWidget(parent)
{ }

void ScaleStrip::followPalette()
{
    const QPalette::ColorRole role = textRoleOn(palette());
    for (QWidget *child : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        child->setForegroundRole(role);
}

void ScaleStrip::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange)
        followPalette();
    QWidget::changeEvent(event);
}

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
