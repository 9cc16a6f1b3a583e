#ifndef LATEICONENGINE_H
#define LATEICONENGINE_H

#include <QIcon>
#include <QIconEngine>

#include <functional>

// An icon made the first time it is drawn or measured, not when it is set.
// Two kinds of icon pay for the wait at start-up. The application's icon
// file holds eight pictures up to 256 x 256, and Qt decodes every one of
// them when the icon is made. The style's PNG icons of the parts that the
// window makes hidden (the bars' extension arrows, the dock's buttons) would
// be the program's first PNG pictures, and for the first one Qt loads every
// image plug-in on the system, some with a library of their own.
//
// Until the icon is made it says it is not null: both kinds always exist.
class LateIconEngine : public QIconEngine
{
public:
    using Maker = std::function<QIcon()>;

    explicit LateIconEngine(Maker maker);
    // The icon read from fileName when first needed.
    static QIcon fromFile(const QString &fileName);

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine *clone() const override;
    QString key() const override;
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    bool isNull() override;
#else
    // Qt 5 asks for the sizes and whether the icon is null through here.
    void virtual_hook(int id, void *data) override;
#endif

private:
    const QIcon &icon();

    Maker m_maker;
    QIcon m_icon;
    bool m_made = false;
};

#endif // LATEICONENGINE_H
