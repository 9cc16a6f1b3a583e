#include "fileversion.h"

#ifdef Q_OS_WIN

#include <windows.h>
#include <winver.h>

#include <cstring>
#include <vector>

bool readFileVersion(const wchar_t *path, FileVersionNumbers &out)
{
    if (!path)
        return false;
    const DWORD size = GetFileVersionInfoSizeW(path, nullptr);
    if (size == 0)
        return false;
    std::vector<char> block(size);
    if (!GetFileVersionInfoW(path, 0, size, block.data()))
        return false;
    void *root = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(block.data(), L"\\", &root, &length) || !root || length < sizeof(VS_FIXEDFILEINFO))
        return false;
    VS_FIXEDFILEINFO info;
    std::memcpy(&info, root, sizeof info);
    if (info.dwSignature != VS_FFI_SIGNATURE)
        return false;
    out.major = HIWORD(info.dwFileVersionMS);
    out.minor = LOWORD(info.dwFileVersionMS);
    out.build = HIWORD(info.dwFileVersionLS);
    out.revision = LOWORD(info.dwFileVersionLS);
    return true;
}

#else

// ELF files have no version resource, so the build gives our executables an
// ELF note instead (cmake/fileversion.cmake): owner "Palvenor", type 1, and
// the four 16-bit numbers in the file's byte order. It is read from the file
// on disk, which may be anything, so every offset and size is checked against
// the file before it is used.

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QtEndian>

#include <cstring>
#include <vector>

namespace {

const char versionNoteOwner[] = "Palvenor"; // the terminating NUL is part of the name
const quint32 versionNoteType = 1;
const quint32 versionNoteSize = 8;

const quint32 sectionTypeNote = 7;
const quint32 noteHeaderSize = 12;

// Real note sections are a few hundred bytes; larger ones are skipped so that
// a hostile file cannot make us allocate much.
const quint64 largestNoteSection = 64 * 1024;

class ElfReader
{
public:
    explicit ElfReader(QFile &file)
        : m_file(file)
        , m_size(quint64(file.size()))
    { }

    bool readVersion(FileVersionNumbers &out);

private:
    bool readAt(quint64 offset, uchar *buffer, quint64 length);
    quint16 u16(const uchar *p) const
    {
        return m_bigEndian ? qFromBigEndian<quint16>(p) : qFromLittleEndian<quint16>(p);
    }
    quint32 u32(const uchar *p) const
    {
        return m_bigEndian ? qFromBigEndian<quint32>(p) : qFromLittleEndian<quint32>(p);
    }
    // Addresses, offsets and sizes are 4 bytes wide in 32-bit files, 8 in 64-bit ones.
    quint64 word(const uchar *p) const
    {
        if (m_wordSize == 4)
            return u32(p);
        return m_bigEndian ? qFromBigEndian<quint64>(p) : qFromLittleEndian<quint64>(p);
    }
    bool findVersionNote(const uchar *notes, quint64 size, quint64 alignment, FileVersionNumbers &out) const;

    QFile &m_file;
    const quint64 m_size;
    bool m_bigEndian = false;
    quint64 m_wordSize = 8;
};

bool ElfReader::readAt(quint64 offset, uchar *buffer, quint64 length)
{
    if (offset > m_size || length > m_size - offset)
        return false;
    return m_file.seek(qint64(offset)) &&
            m_file.read(reinterpret_cast<char *>(buffer), qint64(length)) == qint64(length);
}

bool ElfReader::readVersion(FileVersionNumbers &out)
{
    uchar header[64];
    if (!readAt(0, header, 16) || std::memcmp(header, "\177ELF", 4) != 0 || header[6] != 1)
        return false;
    if (header[4] != 1 && header[4] != 2)
        return false;
    if (header[5] != 1 && header[5] != 2)
        return false;
    m_wordSize = header[4] == 1 ? 4 : 8;
    m_bigEndian = header[5] == 2;

    // The header and section entries have the same fields in both classes;
    // only the word-sized ones move.
    const quint64 w = m_wordSize;
    const quint64 headerSize = 40 + 3 * w;
    if (!readAt(0, header, headerSize))
        return false;
    const quint64 tableOffset = word(header + 24 + 2 * w); // e_shoff
    const quint64 entrySize = u16(header + 34 + 3 * w); // e_shentsize
    // e_shnum; 0 also stands for more than 65279 sections, which no
    // executable of ours has.
    const quint64 entryCount = u16(header + 36 + 3 * w);

    const quint64 usedEntrySize = 16 + 6 * w;
    if (entrySize < usedEntrySize || entryCount == 0)
        return false;
    // At most 65535 * 65535 bytes, so the product cannot overflow.
    const quint64 tableSize = entrySize * entryCount;
    if (tableOffset > m_size || tableSize > m_size - tableOffset)
        return false;

    std::vector<uchar> notes;
    for (quint64 i = 0; i < entryCount; ++i) {
        uchar section[64];
        if (!readAt(tableOffset + i * entrySize, section, usedEntrySize))
            return false;
        if (u32(section + 4) != sectionTypeNote) // sh_type
            continue;
        const quint64 offset = word(section + 8 + 2 * w); // sh_offset
        const quint64 size = word(section + 8 + 3 * w); // sh_size
        const quint64 alignment = word(section + 16 + 4 * w); // sh_addralign
        if (size < noteHeaderSize || size > largestNoteSection)
            continue;
        notes.resize(size);
        if (!readAt(offset, notes.data(), size))
            continue;
        if (findVersionNote(notes.data(), size, alignment == 8 ? 8 : 4, out))
            return true;
    }
    return false;
}

// Walks the notes of one section. Name and descriptor are padded to the
// section's alignment, which is 4 except for a few 8-aligned GNU sections.
bool ElfReader::findVersionNote(const uchar *notes, quint64 size, quint64 alignment,
                                FileVersionNumbers &out) const
{
    const auto alignUp = [alignment](quint64 value) { return (value + alignment - 1) & ~(alignment - 1); };
    quint64 pos = 0;
    while (pos <= size && size - pos >= noteHeaderSize) {
        const uchar *note = notes + pos;
        const quint64 nameSize = u32(note);
        const quint64 descSize = u32(note + 4);
        const quint32 type = u32(note + 8);
        // The sizes are 32-bit and size is small, so these sums cannot overflow.
        const quint64 nameOffset = pos + noteHeaderSize;
        const quint64 descOffset = alignUp(nameOffset + nameSize);
        if (descOffset > size || descSize > size - descOffset)
            return false;

        if (type == versionNoteType && nameSize == sizeof versionNoteOwner && descSize == versionNoteSize &&
            std::memcmp(notes + nameOffset, versionNoteOwner, sizeof versionNoteOwner) == 0) {
            const uchar *numbers = notes + descOffset;
            out.major = u16(numbers);
            out.minor = u16(numbers + 2);
            out.build = u16(numbers + 4);
            out.revision = u16(numbers + 6);
            return true;
        }
        pos = alignUp(descOffset + descSize);
    }
    return false;
}

} // namespace

bool readFileVersion(const wchar_t *path, FileVersionNumbers &out)
{
    if (!path)
        return false;
    const QString fileName = QString::fromWCharArray(path);
    // Opening a FIFO or a device could block or never end.
    if (!QFileInfo(fileName).isFile())
        return false;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return ElfReader(file).readVersion(out);
}

#endif
