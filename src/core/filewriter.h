#ifndef FILEWRITER_H
#define FILEWRITER_H

#include <QByteArray>
#include <QString>

// The one way the programs store bytes in a file: every byte is checked, and
// a file is replaced only once the new one was written whole, so that a full
// disk or a file-size limit never leaves an empty or cut-off file behind.
class FileWriter
{
public:
    enum Target {
        // Only a regular file: decision files and recovery copies, which are
        // read back and must be files.
        RegularFile,
        // Also straight into an existing character device (a terminal,
        // /dev/null) or a pipe, for exports. A pipe that nothing reads yet is
        // refused rather than waited for, so the window never hangs.
        FileOrDevice,
        // The same, waiting for a pipe's reader as a shell's redirection
        // does: for the command-line tool.
        FileOrDeviceWaiting,
    };

    // Writes bytes to path. A regular file (or a new one) is replaced through
    // a temporary file beside it; nothing is ever renamed over anything that
    // is not a regular file. False, with the system's reason, on any failure;
    // an old file at path is then as it was.
    static bool write(const QString &path, const QByteArray &bytes, Target target, QString *error = nullptr);

    // Writes bytes to the process's standard output.
    static bool writeStandardOutput(const QByteArray &bytes, QString *error = nullptr);
};

#endif // FILEWRITER_H
