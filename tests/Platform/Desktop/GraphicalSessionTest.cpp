#include "Platform/Desktop/GraphicalSession.h"

#include "support/TempDir.h"

#include <QLocalServer>
#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

// Which platform a window program asks Qt for, and what it says when it can have none, from the
// environment and the sockets that answer there: a compositor of the test's own, and displays nobody
// serves.
TEST(GraphicalSession, UsesWaylandWhereItAnswersAndNamesWhatIsMissing) {
    TempDir dir;
    QLocalServer compositor;
    ASSERT_TRUE(compositor.listen(dir.file(QStringLiteral("wayland-test"))));
    const QString lead = QStringLiteral("Vorlenk needs a graphical session: ");
    struct Case {
        std::vector<std::pair<QString, QString>> variables;
        QString platform;
        QString problem;
    };
    const QString nowhere = QStringLiteral(":65000");
    const Case cases[] = {
        {{}, {}, lead + QStringLiteral("neither DISPLAY nor WAYLAND_DISPLAY is set.")},
        {{{QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-test")},
          {QStringLiteral("XDG_RUNTIME_DIR"), dir.path()}},
         QStringLiteral("wayland"),
         {}},
        {{{QStringLiteral("WAYLAND_DISPLAY"), dir.file(QStringLiteral("wayland-test"))}},
         QStringLiteral("wayland"),
         {}},
        {{{QStringLiteral("WAYLAND_DISPLAY"), dir.file(QStringLiteral("wayland-test"))},
          {QStringLiteral("DISPLAY"), QStringLiteral("elsewhere:0")}},
         QStringLiteral("wayland;xcb"),
         {}},
        {{{QStringLiteral("DISPLAY"), QStringLiteral("elsewhere:0")}}, QStringLiteral("xcb"), {}},
        {{{QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-nowhere")},
          {QStringLiteral("XDG_RUNTIME_DIR"), dir.path()}},
         {},
         lead + QStringLiteral(
                    "no Wayland compositor answers on WAYLAND_DISPLAY (wayland-nowhere), and DISPLAY is "
                    "not set.")},
        {{{QStringLiteral("DISPLAY"), nowhere}},
         {},
         lead + QStringLiteral("no X server answers on DISPLAY (:65000).")},
        {{{QStringLiteral("DISPLAY"), nowhere},
          {QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-nowhere")}},
         {},
         lead + QStringLiteral(
                    "neither the Wayland compositor on WAYLAND_DISPLAY (wayland-nowhere) nor the X server "
                    "on DISPLAY (:65000) answers.")},
        // The user's choice stands, unless it can only be a display that does not answer.
        {{{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen")}}, {}, {}},
        {{{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland;xcb")},
          {QStringLiteral("WAYLAND_DISPLAY"), dir.file(QStringLiteral("wayland-test"))}},
         {},
         {}},
        {{{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb")}},
         {},
         lead + QStringLiteral("neither DISPLAY nor WAYLAND_DISPLAY is set.")},
    };
    for (const Case& test : cases) {
        QProcessEnvironment environment;
        QString described;
        for (const auto& [name, value] : test.variables) {
            environment.insert(name, value);
            described += name + u'=' + value + u' ';
        }
        SCOPED_TRACE(described.toStdString());
        const GraphicalSession session = GraphicalSession::probe(environment, false, true);
        EXPECT_EQ(session.platform, test.platform);
        EXPECT_EQ(session.problem, test.problem);
        EXPECT_EQ(session.isAvailable(), test.problem.isEmpty());
        // A socket that takes the connection but never speaks Wayland is not waited on, and is not taken
        // for a compositor without a seat.
        EXPECT_TRUE(session.inputModule.isEmpty());
    }
    // A "-platform" argument is Qt's to read.
    EXPECT_TRUE(GraphicalSession::probe(QProcessEnvironment(), true).isAvailable());
}

// Qt's Wayland platform comes with a package of its own, which the program only recommends: without it
// Qt would abort on a compositor, so the compositor's X server is used, or the program says what to install.
TEST(GraphicalSession, WithoutQtsWaylandPlatformUsesX11OrSaysWhatIsMissing) {
    TempDir dir;
    QLocalServer compositor;
    ASSERT_TRUE(compositor.listen(dir.file(QStringLiteral("wayland-test"))));
    const QString wayland = dir.file(QStringLiteral("wayland-test"));
    const QString lead = QStringLiteral("Vorlenk needs a graphical session: the Wayland compositor on "
                                        "WAYLAND_DISPLAY (%1) needs Qt's Wayland platform (the package "
                                        "qt6-wayland), which is not installed, and ")
                             .arg(wayland);
    struct Case {
        QString display;
        QString platform;
        QString problem;
    };
    const Case cases[] = {
        {QStringLiteral("elsewhere:0"), QStringLiteral("xcb"), {}},
        {{}, {}, lead + QStringLiteral("DISPLAY is not set.")},
        {QStringLiteral(":65000"), {}, lead + QStringLiteral("no X server answers on DISPLAY (:65000).")},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.display.toStdString());
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), wayland);
        if (!test.display.isEmpty())
            environment.insert(QStringLiteral("DISPLAY"), test.display);
        const GraphicalSession session = GraphicalSession::probe(environment, false, false);
        EXPECT_EQ(session.platform, test.platform);
        EXPECT_EQ(session.problem, test.problem);
    }
}

} // namespace
} // namespace vorlenk::test
