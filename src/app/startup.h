#ifndef STARTUP_H
#define STARTUP_H

#include <QString>

// The version text of the executable at path: its four file-version numbers
// joined by dots, or "1.0.0.0" when it carries none.
QString versionText(const QString &executablePath);

// Gives Qt 5 the high-DPI behaviour that Qt 6 always has, windows scaled by
// the screen's factor and pictures drawn at the screen's resolution, and
// gives both versions the same factor. Call it before the application object
// is made.
void useHighDpiScaling();

// Name, version, organisation and window icon of the running application.
void setApplicationIdentity(const QString &version);

// The maker's one-line notice with a link to its web site, as rich text.
QString noticeHtml();

#endif // STARTUP_H
