#ifndef QTCOMPAT_H
#define QTCOMPAT_H

// The places where Qt 5.15 and Qt 6 differ in API or behaviour, each behind
// one name, so that the rest of the program reads the same on both and
// behaves the same on both.

#include <QLibraryInfo>
#include <QString>
#include <QStringView>
#include <QTextStream>
#include <QtGlobal>

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
#include <QStringConverter>
#endif

class QEnterEvent;
class QEvent;

// The argument of QWidget::enterEvent(), which Qt 6 narrowed from QEvent.
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
using EnterEvent = QEnterEvent;
#else
using EnterEvent = QEvent;
#endif

// The whole number in text, or 0 when it holds none: how decision files
// read their numbers. Qt 6 takes only ASCII digits, signs and spaces; Qt 5
// also skipped any Unicode space around the number and took U+2212 as the
// minus sign. A file must give the same ratings on both, so the Qt 5 reading
// is kept.
inline int readNumber(QStringView text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (ok)
        return value;
    QString normal = text.trimmed().toString();
    normal.replace(QChar(0x2212), QLatin1Char('-'));
    return normal.toInt(nullptr, 10);
}

// Where the Qt installation keeps the given part (QLibraryInfo::PluginsPath,
// TranslationsPath, ...). Qt 6 renamed the call and its enumeration.
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
inline QString qtLibraryPath(QLibraryInfo::LibraryPath part)
{
    return QLibraryInfo::path(part);
}
#else
inline QString qtLibraryPath(QLibraryInfo::LibraryLocation part)
{
    return QLibraryInfo::location(part);
}
#endif

// Text streams write UTF-8 on both versions; Qt 5 would use the locale's
// encoding.
inline void useUtf8(QTextStream &stream)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    stream.setEncoding(QStringConverter::Utf8);
#else
    stream.setCodec("UTF-8");
#endif
}

#endif // QTCOMPAT_H
