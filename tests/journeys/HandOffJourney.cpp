#include "journeys/AppProcess.h"
#include "journeys/Desktop.h"

#include <gtest/gtest.h>

namespace vorlenk::journey {
namespace {

// A link opened while the program runs goes to the running program, which shows its page; the later
// start ends at once and opens no second window.
TEST(HandOffJourney, ALaterStartHandsItsLinkToTheRunningProgram) {
    AppProcess app;
    const QString window = app.start();
    ASSERT_FALSE(window.isEmpty());

    QString output;
    EXPECT_EQ(app.startAgain({QStringLiteral("vorlenk://open/list/today")}, output), 0)
        << output.toStdString();
    EXPECT_EQ(Desktop::windowOf(QStringLiteral("vorlenk"), {}, 5000), window) << "a second main window";
    Desktop::picture(QStringLiteral("handoff-today"));
    EXPECT_TRUE(app.quit()) << app.errors().toStdString();
}

} // namespace
} // namespace vorlenk::journey
