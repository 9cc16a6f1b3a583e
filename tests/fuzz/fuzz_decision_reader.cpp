// libFuzzer target for the decision file reader: every input is read as
// "Open..." reads a file, must build a consistent decision, and must survive
// a save and a second read unchanged.

#include "invariants.h"

#include <QApplication>
#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Every input builds real widgets, a dozen per criterion, option and rating
// cell, twice. Tables past these bounds reach no code that small ones do
// not, and would slow the fuzzer down to a few inputs a second. The
// program's own limits are still checked on every input that passes.
constexpr qint64 MaxFuzzElements = 32;
constexpr qint64 MaxFuzzCells = 36;

bool smallEnough(const QByteArray &bytes)
{
    // Counted on the raw bytes: an input that the decoding makes smaller is
    // bounded all the same.
    QXmlStreamReader reader(bytes);
    qint64 criteria = 0;
    qint64 options = 0;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == QLatin1String("CRITERIA"))
            ++criteria;
        else if (reader.name() == QLatin1String("OPTION"))
            ++options;
        else
            continue;
        if (criteria + options > MaxFuzzElements || criteria * options > MaxFuzzCells)
            return false;
    }
    return true;
}

} // namespace

// Q_INIT_RESOURCE cannot stand inside a namespace or an extern "C" function.
static void initResources()
{
    Q_INIT_RESOURCE(palvenor);
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Q_UNUSED(argc);
    // The application gets a command line of its own: Qt would take the
    // options it knows out of libFuzzer's.
    static int qtArgc = 1;
    static char *qtArgv[] = {(*argv)[0], nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(qtArgc, qtArgv);
    initResources();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size));
    if (!smallEnough(bytes))
        return 0;
    const QString problem = readerProblem(bytes);
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "\n=== decision reader invariant failed ===\n%s\n", qUtf8Printable(problem));
        std::abort();
    }
    return 0;
}
