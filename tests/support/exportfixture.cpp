#include "exportfixture.h"

#include <QProcess>
#include <QRegularExpression>

DecisionSnapshot trickyDecision()
{
    DecisionSnapshot decision;
    decision.title = QStringLiteral("Move \"home\", %1 & <soon>");
    decision.criteria = {
            {QStringLiteral("Price, total"), QStringLiteral("line one\nline two, \"quoted\""), 5},
            {QStringLiteral("=SUM(A1:A3)"), QStringLiteral("+danger"), 3},
            {QStringLiteral("שכר דירה"), QStringLiteral("تكلفة الإيجار"), 2},
            {QStringLiteral("通勤時間"), QStringLiteral("%1 %2"), 4},
    };
    decision.options = {
            {QStringLiteral("Flat \"A\", centre"), QStringLiteral("-minus first")},
            {QStringLiteral("@home"), QStringLiteral("בית")},
            {QStringLiteral("北京 %1"), QString()},
    };
    decision.ratings = {{5, -3, 0}, {-5, 2, 4}, {1, 0, -1}, {3, 3, -2}};
    decision.cellDescriptions = {
            {QStringLiteral("cheap, \"really\""), QString(), QStringLiteral("\tindented")},
            {QString(), QStringLiteral("two\r\nlines"), QString()},
            {QStringLiteral("עברית"), QString(), QString()},
            {QString(), QStringLiteral("中文说明"), QStringLiteral("=1+1")},
    };
    return decision;
}

DecisionSnapshot sizedDecision(int criteria, int options)
{
    DecisionSnapshot decision;
    decision.title = QStringLiteral("Sized %1x%2").arg(criteria).arg(options);
    for (int c = 0; c < criteria; ++c)
        decision.criteria.append({QStringLiteral("Criterion %1").arg(c + 1), QString(), c % 5 + 1});
    for (int o = 0; o < options; ++o)
        decision.options.append({QStringLiteral("Option %1").arg(o + 1), QString()});
    for (int c = 0; c < criteria; ++c) {
        QVector<int> row;
        for (int o = 0; o < options; ++o)
            row << (c + 2 * o) % 11 - 5;
        decision.ratings << row;
        decision.cellDescriptions << QVector<QString>(options);
    }
    return decision;
}

QByteArray runTool(const QString &program, const QStringList &arguments, bool *ok)
{
    QProcess process;
    process.start(program, arguments);
    const bool finished = process.waitForFinished(120000);
    *ok = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!*ok) {
        qWarning("%s failed: %s %s", qPrintable(program), qPrintable(process.errorString()),
                 process.readAllStandardError().constData());
    }
    return process.readAllStandardOutput();
}

QString pdfText(const QString &path, int first, int last)
{
    QStringList arguments {QStringLiteral("-enc"), QStringLiteral("UTF-8")};
    if (first > 0)
        arguments << QStringLiteral("-f") << QString::number(first);
    if (last > 0)
        arguments << QStringLiteral("-l") << QString::number(last);
    arguments << path << QStringLiteral("-");
    bool ok = false;
    const QByteArray text = runTool(QStringLiteral("pdftotext"), arguments, &ok);
    // Arabic comes out in its shaped presentation forms; compatibility
    // normalisation turns them back into letters.
    return ok ? QString::fromUtf8(text).normalized(QString::NormalizationForm_KC) : QString();
}

int pdfPageCount(const QString &path)
{
    bool ok = false;
    const QString info = QString::fromUtf8(runTool(QStringLiteral("pdfinfo"), {path}, &ok));
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return ok && match.hasMatch() ? match.captured(1).toInt() : -1;
}
