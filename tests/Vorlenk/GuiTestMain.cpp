#include <QApplication>
#include <QLocale>
#include <gtest/gtest.h>

// The application's suites run with a full application object on the offscreen platform and the
// software scene graph, with a pinned locale and time zone.
int main(int argc, char** argv) {
    qputenv("TZ", "Europe/Berlin");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
