#ifndef SIZEDICONENGINE_H
#define SIZEDICONENGINE_H

#include <QIconEngine>
#include <QList>
#include <QSize>

// An icon engine that tells the sizes it has through sizes(): Qt 5 asks
// for them through a hook, Qt 6 through a function of its own.
class SizedIconEngine : public QIconEngine
{
public:
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    void virtual_hook(int id, void *data) override;
#else
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
#endif

protected:
    SizedIconEngine() = default;
    SizedIconEngine(const SizedIconEngine &) = default;

    // The sizes of the pictures for mode and state, as Qt's engine lists them.
    virtual QList<QSize> sizes(QIcon::Mode mode, QIcon::State state) = 0;
};

#endif // SIZEDICONENGINE_H
