#include "scalelabel.h"

#include <QHash>

QSize ScaleLabel::sizeHint() const
{
    return sharedSize(false);
}

QSize ScaleLabel::minimumSizeHint() const
{
    return sharedSize(true);
}

QSize ScaleLabel::sharedSize(bool minimum) const
{
    ensurePolished();
    // A label whose size depends on more than its text and font measures
    // itself.
    if (wordWrap() || textFormat() == Qt::RichText || hasSelectedText() || buddy())
        return minimum ? QLabel::minimumSizeHint() : QLabel::sizeHint();
    // Everything else the toolkit's measure reads: the text, the font and
    // style, the frame, margins and indent.
    QString key = text();
    key += QChar(0);
    key += font().key();
    const QMargins margins = contentsMargins();
    key += QStringLiteral("|%1|%2|%3|%4|%5|%6|%7|%8|%9")
                   .arg(quintptr(style()))
                   .arg(frameWidth())
                   .arg(margin())
                   .arg(indent())
                   .arg(int(textFormat()))
                   .arg(margins.left())
                   .arg(margins.top())
                   .arg(margins.right())
                   .arg(margins.bottom());
    key += minimum ? QLatin1Char('m') : QLatin1Char('s');
    static QHash<QString, QSize> sizes;
    const auto found = sizes.constFind(key);
    if (found != sizes.constEnd())
        return found.value();
    // A few texts in a few fonts; a program that somehow shows many more
    // starts over rather than grow.
    if (sizes.size() > 512)
        sizes.clear();
    const QSize size = minimum ? QLabel::minimumSizeHint() : QLabel::sizeHint();
    sizes.insert(key, size);
    return size;
}
