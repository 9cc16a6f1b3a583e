#ifndef LAZYICONPLUGIN_H
#define LAZYICONPLUGIN_H

#include <QIconEnginePlugin>

// Gives every icon made from a Windows icon file (QIcon(":/images/x.ico"),
// the icons of the forms' actions) a LazyIconEngine, and every icon made
// from PNG files (the style's standard icons) a DeferredIconEngine, so that
// the window's icons are read when, and at the size, they are drawn. Built
// into the program, not loaded from the plugin folders.
class LazyIconPlugin : public QIconEnginePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QIconEngineFactoryInterface_iid FILE "lazyiconplugin.json")

public:
    QIconEngine *create(const QString &fileName = QString()) override;
};

#endif // LAZYICONPLUGIN_H
