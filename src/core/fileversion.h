#ifndef FILEVERSION_H
#define FILEVERSION_H

#include <QtGlobal>

// glibc may define these as macros through <sys/sysmacros.h>.
#ifdef major
#undef major
#endif
#ifdef minor
#undef minor
#endif

// The four 16-bit parts of a file version, as Windows keeps them.
struct FileVersionNumbers
{
    quint16 major = 0;
    quint16 minor = 0;
    quint16 build = 0;
    quint16 revision = 0;
};

// Reads the file version stored in the executable at path. Returns false and
// leaves out untouched when the file carries none.
bool readFileVersion(const wchar_t *path, FileVersionNumbers &out);

#endif // FILEVERSION_H
