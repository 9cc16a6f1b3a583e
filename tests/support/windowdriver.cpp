#include "windowdriver.h"

#include "mainwindow.h"
#include "tabelement.h"
#include "testsupport.h"

#include <QAction>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

void failMissingMember(const QObject *object, const char *member)
{
    const QByteArray message = QByteArray("no member ") + object->metaObject()->className() + "::" + member +
            " takes these arguments";
    QTest::qFail(message.constData(), __FILE__, __LINE__);
}

TabElement *addDecision(MainWindow &window, const QString &title)
{
    if (!invokeOrFail(&window, "createNewDecision", Q_ARG(QString, title)))
        return nullptr;
    return window.currentDecision();
}

bool openFile(MainWindow &window, const QString &path)
{
    return invokeOrFail(&window, "openFile", Q_ARG(QString, path));
}

void openThroughDialog(MainWindow &window, const QString &path)
{
    ModalScript script;
    script.chooseFile(path);
    actionOf(window, "actionOpen")->trigger();
    QVERIFY(script.finished());
}

bool saveToFile(MainWindow &window, const QString &path)
{
    bool saved = false;
    return invokeOrFail(&window, "saveToFile", Q_RETURN_ARG(bool, saved), Q_ARG(QString, path)) && saved;
}

bool callBool(MainWindow &window, const char *slot)
{
    bool result = false;
    return invokeOrFail(&window, slot, Q_RETURN_ARG(bool, result)) && result;
}

QTabWidget *tabsOf(const MainWindow &window)
{
    return window.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
}

QStringList labelsOf(const MainWindow &window)
{
    QStringList labels;
    const QTabWidget *tabs = tabsOf(window);
    for (int i = 0; i < tabs->count(); ++i)
        labels << tabs->tabText(i);
    return labels;
}

QAction *actionOf(const MainWindow &window, const char *name)
{
    return window.findChild<QAction *>(QLatin1String(name));
}

void click(QWidget *parent, const char *name)
{
    auto *button = parent->findChild<QToolButton *>(QLatin1String(name));
    QVERIFY2(button, name);
    QTest::mouseClick(button, Qt::LeftButton);
}

void addCriterion(TabElement *decision)
{
    decision->findChild<QToolButton *>(QStringLiteral("add_crit_button"))->click();
}

void addOption(TabElement *decision)
{
    decision->findChild<QToolButton *>(QStringLiteral("add_hed_button"))->click();
}

QSlider *sliderOf(QWidget *element)
{
    return element->findChild<QSlider *>(QStringLiteral("slider"));
}

QPoint sliderHandleCentre(QSlider *slider, int value)
{
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = value;
    option.sliderValue = value;
    option.upsideDown = slider->invertedAppearance();
    return slider->style()
            ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider)
            .center();
}
