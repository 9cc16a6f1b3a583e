#include "fileversion.h"

bool readFileVersion(const wchar_t *path, FileVersionNumbers &out)
{
    Q_UNUSED(path);
    Q_UNUSED(out);
    return false;
}
