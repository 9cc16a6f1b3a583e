#ifndef SCALESTRIP_H
#define SCALESTRIP_H

#include <QWidget>

// The value strip of a rating cell: the red-yellow-green scale picture,
// repeated from the top-left corner, behind the value label.
class ScaleStrip : public QWidget
{
    Q_OBJECT

public:
    explicit ScaleStrip(QWidget *parent = nullptr);

    // Gives the value on the strip the palette's colour that stands out most
    // from the picture, which stays the same in light and dark palettes.
    void followPalette();

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
};

#endif // SCALESTRIP_H
