#ifndef DECISIONFILE_H
#define DECISIONFILE_H

#include <QByteArray>
#include <QString>

// Decision files as bytes on disk: how their text is decoded, what is too big
// to be a decision at all, and how a decision is stored without ever putting
// the previous file at risk.
class DecisionFile
{
public:
    // Bounds far beyond any table a person builds by hand; a file past them
    // would only take the program down with it.
    static constexpr qint64 MaxFileSize = 8 * 1024 * 1024;
    static constexpr int MaxCriteria = 1000;
    static constexpr int MaxOptions = 1000;
    static constexpr qint64 MaxCells = 250000;

    // Reads a decision file as "Open..." does: opens it, refuses what is too
    // big to be a decision, decodes it and checks the limits above. False,
    // with a reason that completes "Can not open file NAME: ", when it cannot
    // be opened or is refused.
    static bool read(const QString &path, QString *text, QString *reason = nullptr);

    // UTF-8, up to the first zero byte; a byte-order mark at the start is skipped.
    static QString decode(const QByteArray &bytes);

    // False, with the reason, when the document would build a table past the
    // bounds above.
    static bool checkLimits(const QString &text, QString *reason = nullptr);

    // Writes text as UTF-8 to path through a temporary file that replaces the
    // old file only once everything was written. False, with the reason, on
    // any failure; the old file is then untouched.
    static bool write(const QString &path, const QString &text, QString *error = nullptr);
};

#endif // DECISIONFILE_H
