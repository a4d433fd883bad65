#include "support/PooledThreads.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTimeZone>
#include <gtest/gtest.h>

// Every suite runs with a Qt application object (main-thread delivery needs its event loop)
// and with a pinned locale, so no result depends on the machine's settings.
int main(int argc, char** argv) {
    vorlenk::test::awaitBusThreadAtExit();
    qputenv("TZ", "Europe/Berlin");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    vorlenk::test::endPooledThreads();
    return result;
}
