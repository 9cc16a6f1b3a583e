#include "startup.h"

#include "buildinfo.h"
#include "fileversion.h"

#include <QApplication>
#include <QIcon>

#include <string>

QString versionText(const QString &executablePath)
{
    // The wide path must stay valid for the whole call, so keep it named.
    const std::wstring path = executablePath.toStdWString();
    FileVersionNumbers numbers;
    if (!readFileVersion(path.c_str(), numbers))
        return QStringLiteral("1.0.0.0");
    return QStringLiteral("%1.%2.%3.%4")
            .arg(numbers.major)
            .arg(numbers.minor)
            .arg(numbers.build)
            .arg(numbers.revision);
}

void useHighDpiScaling()
{
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
#endif
    // Qt 6 passes fractional factors through by default, Qt 5 rounds them.
    // Rounded on both: Qt 5 widgets draw stray lines at fractional factors,
    // and both versions then pick the same factor for every screen.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
}

void setApplicationIdentity(const QString &version)
{
    QApplication::setApplicationName(QStringLiteral("Palvenor"));
    QApplication::setApplicationVersion(version);
    QApplication::setOrganizationName(QStringLiteral(PALVENOR_ORGANIZATION));
    QApplication::setOrganizationDomain(QStringLiteral(PALVENOR_ORGANIZATION_DOMAIN));
    // Lets Linux desktops match the windows with the installed launcher and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(PALVENOR_APP_ID));
    QApplication::setWindowIcon(QIcon(QStringLiteral("://images/main_icon.ico")));
}

QString noticeHtml()
{
    return QStringLiteral("%1 <a href=\"%2\">%3</a>")
            .arg(QStringLiteral(PALVENOR_NOTICE).toHtmlEscaped(), QStringLiteral(PALVENOR_HOMEPAGE),
                 QStringLiteral(PALVENOR_ORGANIZATION_DOMAIN));
}
