#include "fileversion.h"

#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QtTest>

#include <string>

namespace {

// What readFileVersion must leave in out when it finds nothing.
const QString untouched = QStringLiteral("7.7.7.7");

QString joined(const FileVersionNumbers &numbers)
{
    return QStringLiteral("%1.%2.%3.%4")
            .arg(numbers.major)
            .arg(numbers.minor)
            .arg(numbers.build)
            .arg(numbers.revision);
}

// Calls readFileVersion on path, with out set to 7.7.7.7 beforehand, and
// returns what it left in out.
QString readVersion(const QString &path, bool *found)
{
    const std::wstring wide = path.toStdWString();
    FileVersionNumbers numbers;
    numbers.major = numbers.minor = numbers.build = numbers.revision = 7;
    *found = readFileVersion(wide.c_str(), numbers);
    return joined(numbers);
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A minimal ELF file as our build writes them: the file header, one note
// section holding a foreign note and then our version note 10.20.300.4000,
// and a section table with the null section and the note section. Fields
// that the tests damage are remembered by name.
class ElfImage
{
public:
    ElfImage(bool is64, bool bigEndian, int noteAlignment = 4);

    void set(const QString &field, quint64 value);
    QByteArray bytes() const { return m_bytes; }

private:
    void put(quint64 value, int width, const QString &field = QString());
    void write(int offset, int width, quint64 value);
    void pad(int alignment);

    QByteArray m_bytes;
    bool m_bigEndian;
    QHash<QString, QPair<int, int>> m_fields;
};

ElfImage::ElfImage(bool is64, bool bigEndian, int noteAlignment)
    : m_bigEndian(bigEndian)
{
    const int w = is64 ? 8 : 4;
    const int headerSize = 40 + 3 * w;
    const int sectionEntrySize = 16 + 6 * w;

    put(0x7f, 1);
    put('E', 1, QStringLiteral("EI_MAG1"));
    put('L', 1);
    put('F', 1);
    put(is64 ? 2 : 1, 1, QStringLiteral("EI_CLASS"));
    put(bigEndian ? 2 : 1, 1, QStringLiteral("EI_DATA"));
    put(1, 1);
    pad(16);
    put(2, 2); // e_type: executable
    put(0, 2); // e_machine
    put(1, 4); // e_version
    put(0, w); // e_entry
    put(0, w); // e_phoff
    put(0, w, QStringLiteral("e_shoff"));
    put(0, 4); // e_flags
    put(headerSize, 2);
    put(0, 2); // e_phentsize
    put(0, 2); // e_phnum
    put(sectionEntrySize, 2, QStringLiteral("e_shentsize"));
    put(2, 2, QStringLiteral("e_shnum"));
    put(0, 2); // e_shstrndx

    pad(8);
    const int notesOffset = m_bytes.size();
    put(4, 4);
    put(19, 4); // a descriptor that needs padding
    put(3, 4);
    m_bytes.append("GNU", 4);
    pad(noteAlignment);
    m_bytes.append(19, '\x5a');
    pad(noteAlignment);

    put(9, 4, QStringLiteral("n_namesz"));
    put(8, 4, QStringLiteral("n_descsz"));
    put(1, 4, QStringLiteral("n_type"));
    m_bytes.append("Palveno");
    put('r', 1, QStringLiteral("owner"));
    put(0, 1);
    pad(noteAlignment);
    put(10, 2);
    put(20, 2);
    put(300, 2);
    put(4000, 2);
    pad(noteAlignment);
    const int notesSize = m_bytes.size() - notesOffset;

    pad(8);
    set(QStringLiteral("e_shoff"), quint64(m_bytes.size()));
    m_bytes.append(sectionEntrySize, '\0');
    put(0, 4); // sh_name
    put(7, 4, QStringLiteral("sh_type"));
    put(2, w); // sh_flags: allocated
    put(0, w); // sh_addr
    put(quint64(notesOffset), w, QStringLiteral("sh_offset"));
    put(quint64(notesSize), w, QStringLiteral("sh_size"));
    put(0, 4); // sh_link
    put(0, 4); // sh_info
    put(quint64(noteAlignment), w);
    put(0, w); // sh_entsize
}

void ElfImage::put(quint64 value, int width, const QString &field)
{
    const int offset = m_bytes.size();
    m_bytes.append(width, '\0');
    write(offset, width, value);
    if (!field.isEmpty())
        m_fields.insert(field, qMakePair(offset, width));
}

void ElfImage::set(const QString &field, quint64 value)
{
    QVERIFY2(m_fields.contains(field), qPrintable(field));
    write(m_fields.value(field).first, m_fields.value(field).second, value);
}

void ElfImage::write(int offset, int width, quint64 value)
{
    for (int i = 0; i < width; ++i) {
        const int shift = 8 * (m_bigEndian ? width - 1 - i : i);
        m_bytes[offset + i] = char((value >> shift) & 0xff);
    }
}

void ElfImage::pad(int alignment)
{
    while (m_bytes.size() % alignment)
        m_bytes.append('\0');
}

struct ElfLayout
{
    const char *name;
    bool is64;
    bool bigEndian;
};

const ElfLayout elfLayouts[] = {
        {"64-bit little-endian", true, false},
        {"64-bit big-endian", true, true},
        {"32-bit little-endian", false, false},
        {"32-bit big-endian", false, true},
};

} // namespace

class TestFileVersion : public QObject
{
    Q_OBJECT

private slots:
    void readsFileVersion_data();
    void readsFileVersion();
    void readsElfLayouts_data();
    void readsElfLayouts();
    void rejectsDamagedElf_data();
    void rejectsDamagedElf();
    void survivesAnyTruncationOrBadByte();

private:
    QTemporaryDir m_dir;
};

void TestFileVersion::readsFileVersion_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("text");

    QVERIFY(m_dir.isValid());
    const QString empty = m_dir.filePath(QStringLiteral("empty"));
    const QString text = m_dir.filePath(QStringLiteral("notes.txt"));
    QVERIFY(writeFile(empty, QByteArray()));
    QVERIFY(writeFile(text, QByteArrayLiteral("Palvenor 10.20.300.4000\n")));

    QTest::newRow("palvenor executable")
            << QStringLiteral(PALVENOR_EXECUTABLE) << true << QStringLiteral("1.0.0.0");
    QTest::newRow("large parts in full decimal")
            << QStringLiteral(PALVENOR_VERSION_FIXTURE) << true << QStringLiteral("10.20.300.4000");
    QTest::newRow("executable without version")
            << QCoreApplication::applicationFilePath() << false << QStringLiteral("1.0.0.0");
    QTest::newRow("text file") << text << false << QStringLiteral("1.0.0.0");
    QTest::newRow("empty file") << empty << false << QStringLiteral("1.0.0.0");
    QTest::newRow("missing file") << m_dir.filePath(QStringLiteral("missing")) << false
                                  << QStringLiteral("1.0.0.0");
    QTest::newRow("folder") << m_dir.path() << false << QStringLiteral("1.0.0.0");

#ifndef Q_OS_WIN
    // Copies of the fixture cut short; the section table sits at the end of
    // the file, so every cut loses the way to the note.
    const QByteArray fixture = readFile(QStringLiteral(PALVENOR_VERSION_FIXTURE));
    const int note = fixture.indexOf(QByteArray("Palvenor", 9));
    QVERIFY(note > 12);
    const struct
    {
        const char *name;
        qsizetype size; // what QByteArray sizes are in Qt 5 and Qt 6 alike
    } cuts[] = {
            {"cut inside the ELF header", 20},
            {"cut inside the version note", note + 14},
            {"cut halfway", fixture.size() / 2},
            {"cut one byte short", fixture.size() - 1},
    };
    for (const auto &cut : cuts) {
        const QString path = m_dir.filePath(QString::fromLatin1(cut.name));
        QVERIFY(writeFile(path, fixture.left(cut.size)));
        QTest::newRow(cut.name) << path << false << QStringLiteral("1.0.0.0");
    }
#endif
}

void TestFileVersion::readsFileVersion()
{
    QFETCH(QString, path);
    QFETCH(bool, found);
    QFETCH(QString, text);

    bool wasFound = false;
    const QString numbers = readVersion(path, &wasFound);
    QCOMPARE(wasFound, found);
    QCOMPARE(numbers, found ? text : untouched);
}

void TestFileVersion::readsElfLayouts_data()
{
    QTest::addColumn<bool>("is64");
    QTest::addColumn<bool>("bigEndian");
    QTest::addColumn<int>("noteAlignment");

    for (const ElfLayout &layout : elfLayouts)
        QTest::newRow(layout.name) << layout.is64 << layout.bigEndian << 4;
    QTest::newRow("8-byte aligned notes") << true << false << 8;
}

void TestFileVersion::readsElfLayouts()
{
#ifdef Q_OS_WIN
    QSKIP("Windows reads version resources, not ELF notes");
#endif
    QFETCH(bool, is64);
    QFETCH(bool, bigEndian);
    QFETCH(int, noteAlignment);

    const QString path = m_dir.filePath(QStringLiteral("layout"));
    QVERIFY(writeFile(path, ElfImage(is64, bigEndian, noteAlignment).bytes()));
    bool found = false;
    QCOMPARE(readVersion(path, &found), QStringLiteral("10.20.300.4000"));
    QVERIFY(found);
}

void TestFileVersion::rejectsDamagedElf_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<quint64>("value");

    const quint64 far = 1 << 20;
    const quint64 all = ~quint64(0); // cut to the field's width: 0xffffffff in 32 bits
    QTest::newRow("not ELF") << QStringLiteral("EI_MAG1") << quint64('X');
    QTest::newRow("unknown class") << QStringLiteral("EI_CLASS") << quint64(3);
    QTest::newRow("unknown byte order") << QStringLiteral("EI_DATA") << quint64(0);
    QTest::newRow("section table past the end") << QStringLiteral("e_shoff") << far;
    QTest::newRow("section table wraps around") << QStringLiteral("e_shoff") << all - 63;
    QTest::newRow("section entries too small") << QStringLiteral("e_shentsize") << quint64(16);
    QTest::newRow("no sections") << QStringLiteral("e_shnum") << quint64(0);
    QTest::newRow("more sections than the file holds") << QStringLiteral("e_shnum") << quint64(0xffff);
    QTest::newRow("not a note section") << QStringLiteral("sh_type") << quint64(1);
    QTest::newRow("note section past the end") << QStringLiteral("sh_offset") << far;
    QTest::newRow("note section wraps around") << QStringLiteral("sh_offset") << all - 7;
    QTest::newRow("note section of a gigabyte") << QStringLiteral("sh_size") << (quint64(1) << 30);
    QTest::newRow("note section size wraps around") << QStringLiteral("sh_size") << all;
    // The foreign note takes 35 bytes plus 1 of padding, ours 32 with its
    // numbers in the last 8.
    QTest::newRow("note section ends before padding") << QStringLiteral("sh_size") << quint64(35);
    QTest::newRow("note section ends inside our numbers") << QStringLiteral("sh_size") << quint64(64);
    QTest::newRow("owner size wraps around") << QStringLiteral("n_namesz") << all;
    QTest::newRow("owner without its NUL") << QStringLiteral("n_namesz") << quint64(8);
    QTest::newRow("other owner") << QStringLiteral("owner") << quint64('t');
    QTest::newRow("other note type") << QStringLiteral("n_type") << quint64(2);
    QTest::newRow("descriptor size wraps around") << QStringLiteral("n_descsz") << all;
    QTest::newRow("descriptor too short") << QStringLiteral("n_descsz") << quint64(4);
    QTest::newRow("descriptor too long") << QStringLiteral("n_descsz") << quint64(12);
}

void TestFileVersion::rejectsDamagedElf()
{
    QFETCH(QString, field);
    QFETCH(quint64, value);

    const QString path = m_dir.filePath(QStringLiteral("damaged"));
    for (const ElfLayout &layout : elfLayouts) {
        ElfImage elf(layout.is64, layout.bigEndian);
        elf.set(field, value);
        QVERIFY(writeFile(path, elf.bytes()));
        bool found = true;
        QCOMPARE(readVersion(path, &found), untouched);
        QVERIFY2(!found, layout.name);
    }
}

// Whatever a file holds, reading it must neither crash nor read out of
// bounds (the sanitizer build checks that), and a false result must leave
// out untouched.
void TestFileVersion::survivesAnyTruncationOrBadByte()
{
#ifdef Q_OS_WIN
    QSKIP("Windows reads version resources, not ELF notes");
#endif
    // Damage one file in place: rewriting it from scratch each time is slow
    // on file systems that flush files replaced by truncation.
    QFile file(m_dir.filePath(QStringLiteral("swept")));
    QVERIFY(file.open(QIODevice::ReadWrite));
    for (const ElfLayout &layout : elfLayouts) {
        const QByteArray whole = ElfImage(layout.is64, layout.bigEndian).bytes();
        QVERIFY(file.resize(0));
        QVERIFY(file.seek(0));
        QCOMPARE(file.write(whole), qint64(whole.size()));
        for (int at = 0; at < whole.size(); ++at) {
            for (const char bad : {'\x00', '\x7f', '\x80', '\xff', whole.at(at)}) {
                QVERIFY(file.seek(at) && file.putChar(bad) && file.flush());
                bool found = false;
                const QString numbers = readVersion(file.fileName(), &found);
                if (!found)
                    QCOMPARE(numbers, untouched);
            }
        }
        for (int size = whole.size() - 1; size >= 0; --size) {
            QVERIFY(file.resize(size));
            bool found = true;
            QCOMPARE(readVersion(file.fileName(), &found), untouched);
            QVERIFY(!found);
        }
    }
}

QTEST_GUILESS_MAIN(TestFileVersion)

#include "tst_fileversion.moc"
