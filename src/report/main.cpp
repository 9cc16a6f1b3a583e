// palvenor-report: prints the analysis of a decision file, read exactly as
// "Open..." reads it, for people (text) or programs (json), or writes the
// table for spreadsheets (csv) or the report as a web page (html) or PDF.

#include "analysisreport.h"
#include "buildinfo.h"
#include "csvwriter.h"
#include "decisionanalysis.h"
#include "decisionconfidence.h"
#include "decisionreader.h"
#include "filewriter.h"
#include "groupcomparison.h"
#include "groupreport.h"
#include "reportdocument.h"
#include "translations.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>

#include <csignal>
#include <cstdio>
#include <memory>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// The context of the tool's texts for the translation tools.
class ReportTool
{
    Q_DECLARE_TR_FUNCTIONS(ReportTool)
};

int fail(const QString &message)
{
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(QCoreApplication::applicationName()),
                 qUtf8Printable(message));
    return 1;
}

// True when path names the file that standard output already goes to, as
// /dev/stdout does: written through standard output, it is not replaced and
// an appending redirection keeps what it held.
bool isStandardOutput(const QString &path)
{
#ifdef Q_OS_UNIX
    struct stat target;
    struct stat out;
    return ::stat(QFile::encodeName(path).constData(), &target) == 0 && ::fstat(STDOUT_FILENO, &out) == 0 &&
            target.st_dev == out.st_dev && target.st_ino == out.st_ino;
#else
    Q_UNUSED(path);
    return false;
#endif
}

QtMessageHandler passOn = nullptr;

// Qt looks for the file that a Flatpak sandbox leaves in the session's
// runtime folder while it starts its GUI library, and without a desktop
// session, where there is no such folder, it says so on standard error. The
// tool keeps nothing there: the notice would only puzzle a script's reader.
void dropRuntimeFolderNotices(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("QStandardPaths: ")))
        return;
    if (passOn)
        passOn(type, context, message);
}

bool writeOutput(const QString &path, const QByteArray &bytes, QString *error)
{
    if (path.isEmpty() || path == QLatin1String("-") || isStandardOutput(path))
        return FileWriter::writeStandardOutput(bytes, error);
    return FileWriter::write(path, bytes, FileWriter::FileOrDeviceWaiting, error);
}

// The tool's options and their help, in the language of the translations
// installed when it is called.
struct ReportOptions
{
    QCommandLineOption help;
    QCommandLineOption version;
    QCommandLineOption format;
    QCommandLineOption output;
    QCommandLineOption separator;
    QCommandLineOption with;
};

ReportOptions describeOptions(QCommandLineParser &parser)
{
    parser.setApplicationDescription(ReportTool::tr(
            "Prints why the best option of a decision wins and how close the call is: every option's\n"
            "score and rank, the margin, each importance's range that keeps the best option, each\n"
            "rating's contribution and the nearest rating that would change the best option, and\n"
            "which options are dominated. The file is read exactly as Palvenor's Open... reads it.\n"
            "With csv, html or pdf it writes the table for spreadsheets or the whole report instead."));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption formatOption(
            QStringList {QStringLiteral("f"), QStringLiteral("format")},
            ReportTool::tr("Output format: text (default), json, csv (the table\n"
                           "for spreadsheets), html or pdf (the report)."),
            ReportTool::tr("format"), QStringLiteral("text"));
    const QCommandLineOption outputOption(QStringList {QStringLiteral("o"), QStringLiteral("output")},
                                          ReportTool::tr("Write to file instead of standard output; - means\n"
                                                         "standard output."),
                                          ReportTool::tr("file"));
    const QCommandLineOption separatorOption(
            QStringLiteral("separator"),
            ReportTool::tr("Field separator of csv: , (default) or ; (what spreadsheets\n"
                           "expect where decimals are written with a comma)."),
            ReportTool::tr("separator"), QStringLiteral(","));
    const QCommandLineOption withOption(
            QStringLiteral("with"),
            ReportTool::tr("Compare with another person's copy of the decision,\n"
                           "read as the decision file is; repeat for each copy.\n"
                           "Adds the group's figures to text, json, html and pdf."),
            ReportTool::tr("file"));
    parser.addOption(formatOption);
    parser.addOption(outputOption);
    parser.addOption(separatorOption);
    parser.addOption(withOption);
    parser.addPositionalArgument(ReportTool::tr("DECISION.xml"),
                                 ReportTool::tr("The decision file to analyse."));
    return {helpOption, versionOption, formatOption, outputOption, separatorOption, withOption};
}

} // namespace

int main(int argc, char *argv[])
{
#ifdef SIGXFSZ
    // Past a file-size limit a write then fails with a reason to report,
    // instead of the signal ending the program without a word.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    const ReportOptions options = describeOptions(parser);
    // Parsed here rather than by process(), so that every wrong command line
    // ends with the same status; and before the application exists, which
    // depends on the format.
    const bool parsed = parser.parse(arguments);
    const QString format = parser.value(options.format);
    // The report's chart is painted, which takes the GUI library's fonts;
    // nothing is shown, so no display is needed.
    std::unique_ptr<QCoreApplication> application;
    if (format == QLatin1String("html") || format == QLatin1String("pdf")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        passOn = qInstallMessageHandler(dropRuntimeFolderNotices);
        application.reset(new QGuiApplication(argc, argv));
        qInstallMessageHandler(passOn);
    } else {
        application.reset(new QCoreApplication(argc, argv));
    }
    QCoreApplication::setApplicationName(QStringLiteral("palvenor-report"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PALVENOR_VERSION));
    installTranslations();
    if (!parsed) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(parser.errorText()));
        return 2;
    }
    if (parser.isSet(options.help) || parser.isSet(QStringLiteral("help-all"))) {
        // Described again now that the translations are in.
        QCommandLineParser helpParser;
        describeOptions(helpParser);
        helpParser.parse(arguments);
        helpParser.showHelp(0);
    }
    if (parser.isSet(options.version))
        parser.showVersion();

    const QStringList files = parser.positionalArguments();
    if (files.size() != 1) {
        std::fprintf(stderr, "%s\n",
                     qUtf8Printable(ReportTool::tr("Give exactly one decision file; see --help.")));
        return 2;
    }
    const QStringList formats = {QStringLiteral("text"), QStringLiteral("json"), QStringLiteral("csv"),
                                 QStringLiteral("html"), QStringLiteral("pdf")};
    if (!formats.contains(format)) {
        std::fprintf(stderr, "%s\n",
                     qUtf8Printable(ReportTool::tr("Unknown format '%1'; use text, json, csv, html or pdf.")
                                            .arg(format)));
        return 2;
    }

    const QString separator = parser.value(options.separator);
    if (separator != QLatin1String(",") && separator != QLatin1String(";")) {
        std::fprintf(stderr, "%s\n",
                     qUtf8Printable(ReportTool::tr("Unknown separator '%1'; use , or ;.").arg(separator)));
        return 2;
    }
    if (parser.isSet(options.separator) && format != QLatin1String("csv")) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(ReportTool::tr("--separator goes with --format csv.")));
        return 2;
    }
    const QStringList copies = parser.values(options.with);
    if (!copies.isEmpty() && format == QLatin1String("csv")) {
        std::fprintf(
                stderr, "%s\n",
                qUtf8Printable(ReportTool::tr("The csv format holds only the decision's table; leave out "
                                              "--with.")));
        return 2;
    }

    const QString path = files.first();
    DecisionSnapshot snapshot;
    QString reason;
    if (!DecisionReader::snapshotFromFile(path, &snapshot, &reason))
        return fail(ReportTool::tr("Can not open file %1: %2").arg(path, reason));
    // The decision file is the page, the copies follow in the order given.
    QVector<GroupMember> members {{groupMemberName(path), path, snapshot}};
    for (const QString &copy : copies) {
        DecisionSnapshot copySnapshot;
        if (!DecisionReader::snapshotFromFile(copy, &copySnapshot, &reason))
            return fail(ReportTool::tr("Can not open file %1: %2").arg(copy, reason));
        reason = groupRefusal(snapshot, copySnapshot);
        if (!reason.isEmpty())
            return fail(ReportTool::tr("Can not compare %1 with %2: %3").arg(copy, path, reason));
        members.append({groupMemberName(copy), copy, copySnapshot});
    }
    std::optional<GroupComparison> group;
    if (!copies.isEmpty())
        group = compareGroupWithConfidence(members);

    const DecisionAnalysis analysis = analyseDecision(snapshot);
    QByteArray bytes;
    if (format == QLatin1String("json")) {
        const DecisionConfidence confidence = *decisionConfidence(snapshot);
        bytes = AnalysisReport::json(snapshot, analysis, &confidence);
        if (group) {
            QJsonObject report = QJsonDocument::fromJson(bytes).object();
            report.insert(QStringLiteral("group"), GroupReport::json(*group));
            bytes = QJsonDocument(report).toJson(QJsonDocument::Indented);
        }
    } else if (format == QLatin1String("csv")) {
        bytes = CsvWriter::toCsv(snapshot, separator.at(0));
    } else if (format == QLatin1String("html") || format == QLatin1String("pdf")) {
        ReportDocument report(snapshot);
        if (group)
            report.setGroup(*group);
        if (format == QLatin1String("html")) {
            bytes = report.toHtml().toUtf8();
        } else {
            bytes = report.toPdf(ReportDocument::paperSize());
            if (bytes.isEmpty())
                return fail(ReportTool::tr("Can not lay out the report of %1.").arg(path));
        }
    } else {
        const DecisionConfidence confidence = *decisionConfidence(snapshot);
        bytes = AnalysisReport::text(snapshot, analysis, &confidence).toUtf8();
        if (group)
            bytes += '\n' + GroupReport::text(*group).toUtf8();
    }
    QString error;
    const QString output = parser.value(options.output);
    if (!writeOutput(output, bytes, &error))
        return fail(ReportTool::tr("Can not write %1: %2")
                            .arg(output.isEmpty() ? ReportTool::tr("the report") : output, error));
    return 0;
}
