// palvenor-report: prints the analysis of a decision file, read exactly as
// "Open..." reads it, for people (text) or programs (json).

#include "analysisreport.h"
#include "buildinfo.h"
#include "decisionanalysis.h"
#include "decisionreader.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <cstdio>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("palvenor-report", text);
}

int fail(const QString &message)
{
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(QCoreApplication::applicationName()),
                 qUtf8Printable(message));
    return 1;
}

bool writeOutput(const QString &path, const QByteArray &bytes, QString *error)
{
    if (path.isEmpty() || path == QLatin1String("-")) {
        QFile out;
        if (!out.open(stdout, QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.flush()) {
            *error = out.errorString();
            return false;
        }
        return true;
    }
    // A report that cannot be written whole leaves an older one in place.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        *error = out.errorString();
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("palvenor-report"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PALVENOR_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(
            tr("Prints why the best option of a decision wins and how close the call is: every option's\n"
               "score and rank, the margin, each importance's range that keeps the best option, each\n"
               "rating's contribution and the nearest rating that would change the best option, and\n"
               "which options are dominated. The file is read exactly as Palvenor's Open... reads it."));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption formatOption(QStringList {QStringLiteral("f"), QStringLiteral("format")},
                                          tr("Output format: text (default) or json."), tr("format"),
                                          QStringLiteral("text"));
    const QCommandLineOption outputOption(QStringList {QStringLiteral("o"), QStringLiteral("output")},
                                          tr("Write to file instead of standard output."), tr("file"));
    parser.addOption(formatOption);
    parser.addOption(outputOption);
    parser.addPositionalArgument(QStringLiteral("DECISION.xml"), tr("The decision file to analyse."));
    // Parsed here rather than by process(), so that every wrong command line
    // ends with the same status.
    if (!parser.parse(QCoreApplication::arguments())) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(parser.errorText()));
        return 2;
    }
    if (parser.isSet(helpOption) || parser.isSet(QStringLiteral("help-all")))
        parser.showHelp(0);
    if (parser.isSet(versionOption))
        parser.showVersion();

    const QStringList files = parser.positionalArguments();
    if (files.size() != 1) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(tr("Give exactly one decision file; see --help.")));
        return 2;
    }
    const QString format = parser.value(formatOption);
    if (format != QLatin1String("text") && format != QLatin1String("json")) {
        std::fprintf(stderr, "%s\n",
                     qUtf8Printable(tr("Unknown format '%1'; use text or json.").arg(format)));
        return 2;
    }

    const QString path = files.first();
    DecisionSnapshot snapshot;
    QString reason;
    if (!DecisionReader::snapshotFromFile(path, &snapshot, &reason))
        return fail(tr("Can not open file %1: %2").arg(path, reason));

    const DecisionAnalysis analysis = analyseDecision(snapshot);
    const QByteArray bytes = format == QLatin1String("json")
            ? AnalysisReport::json(snapshot, analysis)
            : AnalysisReport::text(snapshot, analysis).toUtf8();
    QString error;
    const QString output = parser.value(outputOption);
    if (!writeOutput(output, bytes, &error))
        return fail(tr("Can not write %1: %2").arg(output.isEmpty() ? tr("the report") : output, error));
    return 0;
}
