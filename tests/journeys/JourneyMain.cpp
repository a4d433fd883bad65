#include "journeys/Desktop.h"
#include "journeys/VirtualDisplay.h"
#include "support/PooledThreads.h"

#include <QGuiApplication>
#include <QLocale>
#include <gtest/gtest.h>
#include <iostream>

// Journeys run the real program on a virtual X server of their own. The test process joins the same
// display, so it can take pictures of what the program shows. A journey never passes without its
// display or its input tools: a missing one is a failure.
int main(int argc, char** argv) {
    vorlenk::test::awaitBusThreadAtExit();
    ::testing::InitGoogleTest(&argc, argv);
    vorlenk::journey::VirtualDisplay display;
    QString error;
    const QString name = display.start(error);
    if (name.isEmpty() || !vorlenk::journey::Desktop::available(error)) {
        std::cerr << "journeys: " << error.toStdString() << '\n';
        return 1;
    }
    qputenv("DISPLAY", name.toUtf8());
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("TZ", "Europe/Berlin");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QGuiApplication application(argc, argv);
    const int result = RUN_ALL_TESTS();
    vorlenk::test::endPooledThreads();
    return result;
}
