#include "mainwindow.h"
#include "startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    Q_INIT_RESOURCE(palvenor);
    enableHighDpiScaling();
    // The arguments are the toolkit's only: a file named here is not opened.
    auto *application = new QApplication(argc, argv);
    startApplication();

    auto *window = new MainWindow;
    window->setWindowTitle(QApplication::applicationName());
    window->show();

    const int result = QApplication::exec();

    delete window;
    delete application;
    return result;
}
