#ifndef LATEICONSTYLE_H
#define LATEICONSTYLE_H

#include <QProxyStyle>

// The application's style as it is, except that the icons of the parts the
// main window makes hidden are made when first drawn: the extension arrows
// of the menu bar and the tool bar, and the buttons of the dock's title bar.
// They would be the program's first PNG pictures, and for the first PNG Qt
// loads every image plug-in on the system (on Debian's desktop the GIF,
// JPEG and SVG ones, the latter two with a library each): about a sixth of
// the time to the first painted window.
class LateIconStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // Takes style over, as QProxyStyle does.
    explicit LateIconStyle(QStyle *style);

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                       const QWidget *widget) const override;
};

#endif // LATEICONSTYLE_H
