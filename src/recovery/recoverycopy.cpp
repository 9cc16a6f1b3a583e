#include "recoverycopy.h"

#include "decisionfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QXmlStreamReader>

namespace {

const char FormatKey[] = "format";
const char FileKey[] = "file";
const char TitleKey[] = "title";
const char PositionKey[] = "position";
constexpr int Format = 1;
// A title can take almost all of a decision file, and escaped in JSON up to
// twice as many bytes as in the file; the rest is a file name and numbers.
constexpr qint64 MaxInfoSize = 2 * DecisionFile::MaxFileSize + 64 * 1024;

QString tr(const char *text)
{
    return QCoreApplication::translate("RecoveryCopy", text);
}

bool readAll(const QString &path, qint64 maxSize, QByteArray *bytes, QString *reason)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *reason = tr("%1: %2").arg(path, file.errorString());
        return false;
    }
    if (file.size() > maxSize) {
        *reason = tr("%1 is too large").arg(path);
        return false;
    }
    *bytes = file.readAll();
    return true;
}

// A copy is only offered when opening it gives back the whole decision:
// text that the reader would stop in gives a part of it.
bool isWholeDecision(const QString &text, QString *reason)
{
    QXmlStreamReader reader(text);
    bool rootSeen = false;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && !rootSeen) {
            rootSeen = true;
            if (reader.name() != QLatin1String("DECISION")) {
                *reason = tr("it holds no decision");
                return false;
            }
        }
    }
    if (reader.hasError()) {
        *reason = tr("line %1, column %2: %3")
                          .arg(reader.lineNumber())
                          .arg(reader.columnNumber())
                          .arg(reader.errorString());
        return false;
    }
    if (!rootSeen) {
        *reason = tr("it holds no decision");
        return false;
    }
    return DecisionFile::checkLimits(text, reason);
}

} // namespace

QString RecoveryCopy::infoText() const
{
    QJsonObject info;
    info.insert(QLatin1String(FormatKey), Format);
    info.insert(QLatin1String(FileKey), fileName);
    info.insert(QLatin1String(TitleKey), title);
    info.insert(QLatin1String(PositionKey), position);
    return QString::fromUtf8(QJsonDocument(info).toJson(QJsonDocument::Indented));
}

bool RecoveryCopy::read(const QString &base, RecoveryCopy *copy, QString *reason)
{
    QString why;
    QByteArray infoBytes;
    QByteArray textBytes;
    RecoveryCopy result;
    if (readAll(base + infoSuffix(), MaxInfoSize, &infoBytes, &why) &&
        readAll(base + textSuffix(), DecisionFile::MaxFileSize, &textBytes, &why)) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(infoBytes, &error);
        const QJsonObject info = document.object();
        if (error.error != QJsonParseError::NoError) {
            why = tr("%1: %2").arg(base + infoSuffix(), error.errorString());
        } else if (info.value(QLatin1String(FormatKey)).toInt() != Format ||
                   !info.value(QLatin1String(FileKey)).isString() ||
                   !info.value(QLatin1String(TitleKey)).isString()) {
            why = tr("%1 is not a recovery copy's description").arg(base + infoSuffix());
        } else {
            result.fileName = info.value(QLatin1String(FileKey)).toString();
            result.title = info.value(QLatin1String(TitleKey)).toString();
            result.position = info.value(QLatin1String(PositionKey)).toInt(-1);
            result.text = DecisionFile::decode(textBytes);
            QString textWhy;
            if (!isWholeDecision(result.text, &textWhy))
                why = tr("%1: %2").arg(base + textSuffix(), textWhy);
        }
    }
    if (!why.isEmpty()) {
        if (reason)
            *reason = why;
        return false;
    }
    *copy = result;
    return true;
}
