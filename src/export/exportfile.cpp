#include "exportfile.h"

#include "filewriter.h"

bool ExportFile::write(const QString &path, const QByteArray &bytes, QString *error)
{
    return FileWriter::write(path, bytes, FileWriter::FileOrDevice, error);
}
