#include "journeys/AppProcess.h"
#include "journeys/Desktop.h"
#include "journeys/WorkspaceFile.h"

#include <gtest/gtest.h>

namespace vorlenk::journey {
namespace {

// An area and a project in it made from the keyboard, named in place, and still there, in their
// places, after the program starts again.
TEST(AreasAndProjectsJourney, AnAreaAndItsProjectAreNamedInPlaceAndOutliveARestart) {
    AppProcess app;
    ASSERT_FALSE(app.start().isEmpty());
    const WorkspaceFile workspace(app.workspaceFile());

    // Each name is typed once its field is open: the new row is in the file and the window has drawn it.
    Desktop::key(QStringLiteral("ctrl+alt+n"));
    ASSERT_EQ(workspace.waitFor(QStringLiteral("SELECT count(*) FROM area"), {QStringLiteral("1")}),
              QStringList{QStringLiteral("1")});
    ASSERT_TRUE(app.waitAtRest());
    Desktop::type(QStringLiteral("Home"));
    Desktop::key(QStringLiteral("Return"));
    EXPECT_EQ(workspace.waitFor(QStringLiteral("SELECT name FROM area"), {QStringLiteral("Home")}),
              QStringList{QStringLiteral("Home")});

    // With the area on screen, a new project goes into it.
    Desktop::key(QStringLiteral("ctrl+shift+n"));
    ASSERT_EQ(workspace.waitFor(QStringLiteral("SELECT count(*) FROM project"), {QStringLiteral("1")}),
              QStringList{QStringLiteral("1")});
    ASSERT_TRUE(app.waitAtRest());
    Desktop::type(QStringLiteral("Kitchen renovation"));
    Desktop::key(QStringLiteral("Return"));
    const QString placed = QStringLiteral("SELECT p.name || '|' || coalesce(a.name, '') FROM project p "
                                          "LEFT JOIN area a ON a.id = p.areaId");
    EXPECT_EQ(workspace.waitFor(placed, {QStringLiteral("Kitchen renovation|Home")}),
              QStringList{QStringLiteral("Kitchen renovation|Home")});
    Desktop::picture(QStringLiteral("areas-1-made"));

    ASSERT_TRUE(app.quit()) << app.errors().toStdString();
    ASSERT_FALSE(app.start().isEmpty());
    EXPECT_EQ(workspace.column(placed), QStringList{QStringLiteral("Kitchen renovation|Home")});
    Desktop::picture(QStringLiteral("areas-2-after-restart"));
    EXPECT_TRUE(app.quit()) << app.errors().toStdString();
}

} // namespace
} // namespace vorlenk::journey
