#include "decisionfile.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QXmlStreamReader>

QString DecisionFile::decode(const QByteArray &bytes)
{
    int start = 0;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        start = 3;
    int end = bytes.indexOf('\0', start);
    if (end < 0)
        end = bytes.size();
    return QString::fromUtf8(bytes.constData() + start, end - start);
}

bool DecisionFile::checkLimits(const QString &text, QString *reason)
{
    // Counts the elements the same way the decision reads them: by name, at
    // any depth, up to the first error.
    QXmlStreamReader reader(text);
    qint64 criteria = 0;
    qint64 options = 0;
    qint64 cells = 0;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = reader.name(); // QStringRef in Qt 5, QStringView in Qt 6
        if (name == QLatin1String("CRITERIA")) {
            ++criteria;
            // A criterion read after options gets a cell for each of them.
            cells += options;
        } else if (name == QLatin1String("OPTION")) {
            ++options;
            cells += criteria;
        } else {
            continue;
        }
        QString why;
        if (criteria > MaxCriteria) {
            why = QCoreApplication::translate("DecisionFile", "it has more than %1 criteria").arg(MaxCriteria);
        } else if (options > MaxOptions) {
            why = QCoreApplication::translate("DecisionFile", "it has more than %1 options").arg(MaxOptions);
        } else if (cells > MaxCells) {
            why = QCoreApplication::translate("DecisionFile", "it has more than %1 ratings").arg(MaxCells);
        }
        if (!why.isEmpty()) {
            if (reason)
                *reason = why;
            return false;
        }
    }
    return true;
}

bool DecisionFile::write(const QString &path, const QString &text, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    const QByteArray bytes = text.toUtf8();
    // A full disk can make write() take fewer bytes without an error; commit()
    // would then put a cut-off file in place of the old one.
    if (file.write(bytes) != bytes.size()) {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}
