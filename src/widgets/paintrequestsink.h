#ifndef PAINTREQUESTSINK_H
#define PAINTREQUESTSINK_H

#include <QObject>

class QWidget;

// Paints an area whose widgets have just been shown in one go, instead of
// one paint request per widget.
//
// Every widget that becomes visible posts itself a request to be painted
// (QEvent::UpdateLater), and handling each request walks over all of the
// widget's siblings and those of its parents to find what overlaps it. A
// rating cell has thousands of siblings, so the requests of thousands of new
// cells and their children would cost billions of steps, whether the cells
// are on screen or not. Painting the whole area once paints the same. Qt
// offers no way to drop the requests of some widgets only, so while they are
// delivered a filter on the application swallows those of the area; the
// requests of widgets elsewhere go through as usual.
class PaintRequestSink : public QObject
{
public:
    // Delivers the pending paint requests, dropping those of area and its
    // children, and asks for one paint of the whole area. Does nothing while
    // the area is hidden: hidden widgets post no requests.
    static void paintAtOnce(QWidget *area);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit PaintRequestSink(QWidget *area);

    QWidget *m_area;
};

#endif // PAINTREQUESTSINK_H
