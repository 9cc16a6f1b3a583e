#ifndef LAZYICONENGINE_H
#define LAZYICONENGINE_H

#include "sizediconengine.h"

#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QVector>

// An icon from a Windows icon file that decodes each of its sizes only when
// the icon is first drawn at that size. Qt's own engine decodes every size
// up front, which for the application icon (eight sizes, up to 256 pixels)
// costs a good part of the start-up, though a window shows one size or none.
class LazyIconEngine : public SizedIconEngine
{
public:
    // One picture of the file, as its directory lists it.
    struct Entry
    {
        QSize size;
        quint32 offset;
        quint32 length;
    };

    explicit LazyIconEngine(const QString &fileName);

    void addFile(const QString &fileName, const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine *clone() const override;
    QString key() const override;

private:
    // The entry that serves size best; -1 when there is none.
    int entryFor(const QSize &size) const;
    QPixmap decoded(int entry);
    QList<QSize> sizes(QIcon::Mode mode, QIcon::State state) override;

    QString m_fileName;
    // The file's pictures, in file order, from its directory.
    QVector<Entry> m_entries;
};

#endif // LAZYICONENGINE_H
