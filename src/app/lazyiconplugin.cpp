// The plugin is linked into the program: its moc output must define the
// static entry point that Q_IMPORT_PLUGIN refers to.
#define QT_STATICPLUGIN

#include "lazyiconplugin.h"

#include "deferrediconengine.h"
#include "lazyiconengine.h"

#include <QFileInfo>

QIconEngine *LazyIconPlugin::create(const QString &fileName)
{
    if (QFileInfo(fileName).suffix().compare(QLatin1String("ico"), Qt::CaseInsensitive) == 0)
        return new LazyIconEngine(fileName);
    // The icon adds its file itself, with its size, mode and state.
    return new DeferredIconEngine;
}

#include "moc_lazyiconplugin.cpp"
