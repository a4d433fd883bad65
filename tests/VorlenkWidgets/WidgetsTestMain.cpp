#include "support/PooledThreads.h"
#include "support/TestFonts.h"
#include "support/ViewScriptErrors.h"

#include <QApplication>
#include <QLocale>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <string_view>

// The widget host's suite runs with a full application object (its menus are the widgets module's) on the
// offscreen platform and the software scene graph, with a pinned locale and time zone, and the test folders
// of the standard paths; a script error of any view fails the test that showed it.
int main(int argc, char** argv) {
    vorlenk::test::awaitBusThreadAtExit();
    qputenv("TZ", "Europe/Berlin");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Listing the tests draws nothing.
    const bool lists = argc > 1 && std::string_view(argv[argc - 1]) == "--gtest_list_tests";
    if (!lists && !vorlenk::test::drawsWithTestFonts(VORLENK_TEST_FONTCONFIG, argv[0]))
        return 1;
    QApplication app(argc, argv);
    // Preferences the window reads on its own stay out of the user's folders.
    QStandardPaths::setTestModeEnabled(true);
    vorlenk::test::ViewScriptErrors::install();
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    vorlenk::test::endPooledThreads();
    return result;
}
