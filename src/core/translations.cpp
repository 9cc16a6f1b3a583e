#include "translations.h"

#include "qtcompat.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QTranslator>

namespace {

// The language of the catalogue that installTranslations() loaded.
QString installedLanguage;

QString catalogue(const QString &language)
{
    return QStringLiteral(":/translations/palvenor_%1.qm").arg(language);
}

bool install(const QString &name, const QString &file, const QString &directory = QString())
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    translator->setObjectName(name);
    if (translator->load(file, directory) && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

} // namespace

QString translationLanguage(const QStringList &uiLanguages)
{
    // The compiled catalogues live in this library, which the linker would
    // otherwise leave out.
    Q_INIT_RESOURCE(translations);
    for (const QString &uiLanguage : uiLanguages) {
        const QLocale locale(uiLanguage);
        // "C", "POSIX" and what Qt makes of them ("en-US") are English.
        if (locale.language() == QLocale::C || locale.language() == QLocale::English)
            return QString();
        const QString language = locale.name().section(QLatin1Char('_'), 0, 0);
        if (QFile::exists(catalogue(language)))
            return language;
    }
    return QString();
}

void installTranslations()
{
    Q_INIT_RESOURCE(translations);
    const QString englishName = QStringLiteral("palvenorEnglish");
    if (!QCoreApplication::instance() || QCoreApplication::instance()->findChild<QTranslator *>(englishName))
        return;
    // Installed first, so searched last: a language's own plural forms win.
    install(englishName, catalogue(QStringLiteral("en")));

    const QString language = translationLanguage(QLocale::system().uiLanguages());
    if (language.isEmpty())
        return;
    // Qt's own texts in the same language; without them Qt shows English.
    install(QStringLiteral("qtTranslation"), QStringLiteral("qtbase_") + language,
            qtLibraryPath(QLibraryInfo::TranslationsPath));
    if (!install(QStringLiteral("palvenorTranslation"), catalogue(language)))
        return;
    installedLanguage = language;
    // The report's dates and numbers in the language of its texts, also when
    // only LANGUAGE names it and the locale stays C.
    // The system's own locale object formats through LC_TIME and the like,
    // which may still be C: the locale is taken by its name instead, and the
    // user's country kept when it speaks the language.
    const QLocale system(QLocale::system().name());
    QLocale::setDefault(system.language() == QLocale(language).language() ? system : QLocale(language));
}

QLocale translationLocale()
{
    if (installedLanguage.isEmpty())
        return QLocale::c();
    return QLocale();
}
