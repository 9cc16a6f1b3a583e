#ifndef DEFERREDICONENGINE_H
#define DEFERREDICONENGINE_H

#include "sizediconengine.h"

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QVector>

// An icon made of picture files, such as the style's standard icons, that
// reads each file only when the icon is drawn or measured at its size, and
// reads it as the format its name gives. Qt's own engine reads every file
// when it is added, and finding the reader for a PNG file loads every image
// plugin (GIF, JPEG, SVG with its library) to ask whether it reads PNG:
// a good part of the start-up, for icons such as the tool bar's overflow
// arrow that are seldom drawn at all. Sizes, modes and states are chosen
// exactly as Qt's engine chooses them.
class DeferredIconEngine : public SizedIconEngine
{
public:
    DeferredIconEngine() = default;

    void addFile(const QString &fileName, const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    void addPixmap(const QPixmap &pixmap, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine *clone() const override;
    QString key() const override;

private:
    struct Entry
    {
        QString fileName; // empty once the picture is read
        QSize size;       // invalid until known
        QPixmap pixmap;
        QIcon::Mode mode;
        QIcon::State state;
    };

    static QPixmap read(const QString &fileName);
    void load(Entry *entry);
    Entry *bestSizeMatch(const QSize &size, Entry *a, Entry *b);
    Entry *tryMatch(const QSize &size, QIcon::Mode mode, QIcon::State state);
    Entry *bestMatch(const QSize &size, QIcon::Mode mode, QIcon::State state, bool sizeOnly);
    QList<QSize> sizes(QIcon::Mode mode, QIcon::State state) override;

    QVector<Entry> m_entries;
};

#endif // DEFERREDICONENGINE_H
