#ifndef FILEICONENGINE_H
#define FILEICONENGINE_H

#include <QIcon>
#include <QIconEngine>

// An icon read from its file the first time it is drawn or measured, not
// when it is made. The application's icon file holds eight pictures up to
// 256 x 256, and Qt decodes every one of them when the icon is made: a
// sixth of the start-up's work, before the window has anything to show.
class FileIconEngine : public QIconEngine
{
public:
    explicit FileIconEngine(const QString &fileName);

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

    QString m_fileName;
    QIcon m_icon;
    bool m_read = false;
};

#endif // FILEICONENGINE_H
