#include "Platform/Desktop/GraphicalSession.h"

#include "support/FakeDisplays.h"
#include "support/TempDir.h"

#include <QFile>
#include <future>
#include <gtest/gtest.h>
#include <memory>

namespace vorlenk::test {
namespace {

// Which platform a window program asks Qt for, and what it says when it can have none, from the
// environment and the sockets that answer there: a compositor of the test's own, and displays nobody
// serves.
TEST(GraphicalSession, UsesWaylandWhereItAnswersAndNamesWhatIsMissing) {
    TempDir dir;
    FakeCompositor compositor(dir.file(QStringLiteral("wayland-test")), true, true);
    ASSERT_TRUE(compositor.isListening());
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
        EXPECT_TRUE(session.inputModule.isEmpty());
    }
    // A "-platform" argument is Qt's to read.
    EXPECT_TRUE(GraphicalSession::probe(QProcessEnvironment(), true).isAvailable());
}

// Qt's Wayland platform comes with a package of its own, which the program only recommends: without it
// Qt would abort on a compositor, so the compositor's X server is used, or the program says what to install.
TEST(GraphicalSession, WithoutQtsWaylandPlatformUsesX11OrSaysWhatIsMissing) {
    TempDir dir;
    FakeCompositor compositor(dir.file(QStringLiteral("wayland-test")), true, true);
    ASSERT_TRUE(compositor.isListening());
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

// A compositor without a seat gets the input method that needs none.
TEST(GraphicalSession, ACompositorWithoutASeatGetsTheComposeInputMethod) {
    TempDir dir;
    FakeCompositor compositor(dir.file(QStringLiteral("wayland-test")), true, false);
    ASSERT_TRUE(compositor.isListening());
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), dir.file(QStringLiteral("wayland-test")));
    const GraphicalSession session = GraphicalSession::probe(environment, false, true);
    EXPECT_EQ(session.platform, QStringLiteral("wayland"));
    EXPECT_EQ(session.inputModule, QStringLiteral("compose"));
    environment.insert(QStringLiteral("QT_IM_MODULE"), QStringLiteral("ibus"));
    EXPECT_TRUE(GraphicalSession::probe(environment, false, true).inputModule.isEmpty());
}

// A display that hangs or is broken is a display that does not answer: a compositor socket that never
// takes the connection, stays silent, answers garbage or a byte now and then, or announces a seat but
// no wl_compositor (on which Qt's Wayland platform fails), and the same for an X socket. The start then
// uses the other display, or says which did not answer; it never waits on one.
TEST(GraphicalSession, ADisplayThatDoesNotAnswerProperlyIsGivenUpAndTheOtherUsed) {
    TempDir dir;
    const int number = FakeDisplaySocket::freeX11Display();
    ASSERT_GE(number, 0);
    const QString x11 = QStringLiteral(":%1").arg(number);
    const QString wayland = dir.file(QStringLiteral("wayland-broken"));
    using Behaviour = FakeDisplaySocket::Behaviour;
    struct Broken {
        const char* name;
        // A socket that misbehaves so; none for a compositor with a seat and no wl_compositor.
        std::optional<Behaviour> behaviour;
    };
    const Broken brokenDisplays[] = {{"never accepts", Behaviour::neverAccepts},
                                     {"silent", Behaviour::silent},
                                     {"garbage", Behaviour::garbage},
                                     {"a byte now and then", Behaviour::trickles},
                                     {"a seat but no wl_compositor", std::nullopt}};
    const QString lead = QStringLiteral("Vorlenk needs a graphical session: ");
    // Asked on a thread: should a probe still wait on a socket, ending that socket lets it go.
    auto probe = [](const QProcessEnvironment& environment, std::unique_ptr<FakeDisplaySocket>& socket,
                    std::unique_ptr<FakeCompositor>& compositor) {
        std::future<GraphicalSession> asked = std::async(
            std::launch::async, [environment] { return GraphicalSession::probe(environment, false, true); });
        if (asked.wait_for(std::chrono::minutes(1)) != std::future_status::ready) {
            ADD_FAILURE() << "the probe waits on the display";
            socket.reset();
            compositor.reset();
        }
        return asked.get();
    };
    for (const Broken& broken : brokenDisplays) {
        SCOPED_TRACE(broken.name);
        struct Case {
            bool x11Answers;
            QString chosen;
            QString platform;
            QString problem;
        };
        const Case cases[] = {
            {true, {}, QStringLiteral("xcb"), {}},
            {true, QStringLiteral("xcb"), {}, {}},
            {false,
             {},
             {},
             lead +
                 QStringLiteral("no Wayland compositor answers on WAYLAND_DISPLAY (%1), and DISPLAY is not "
                                "set.")
                     .arg(wayland)},
        };
        for (const Case& test : cases) {
            SCOPED_TRACE(test.x11Answers ? "with an X server" : "alone");
            SCOPED_TRACE(test.chosen.toStdString());
            std::unique_ptr<FakeDisplaySocket> socket;
            std::unique_ptr<FakeCompositor> compositor;
            if (broken.behaviour)
                socket = std::make_unique<FakeDisplaySocket>(QFile::encodeName(wayland), *broken.behaviour);
            else
                compositor = std::make_unique<FakeCompositor>(wayland, false, true);
            ASSERT_TRUE(socket ? socket->isListening() : compositor->isListening());
            std::optional<FakeDisplaySocket> server;
            QProcessEnvironment environment;
            environment.insert(QStringLiteral("WAYLAND_DISPLAY"), wayland);
            if (test.x11Answers) {
                server.emplace(FakeDisplaySocket::x11Socket(number), Behaviour::x11Server);
                ASSERT_TRUE(server->isListening());
                environment.insert(QStringLiteral("DISPLAY"), x11);
            }
            if (!test.chosen.isEmpty())
                environment.insert(QStringLiteral("QT_QPA_PLATFORM"), test.chosen);
            const GraphicalSession session = probe(environment, socket, compositor);
            EXPECT_EQ(session.platform, test.platform);
            EXPECT_EQ(session.problem, test.problem);
            EXPECT_TRUE(session.inputModule.isEmpty());
        }
        // The same misbehaviour on the X socket, with no compositor at all.
        if (broken.behaviour) {
            std::unique_ptr<FakeDisplaySocket> socket =
                std::make_unique<FakeDisplaySocket>(FakeDisplaySocket::x11Socket(number), *broken.behaviour);
            ASSERT_TRUE(socket->isListening());
            std::unique_ptr<FakeCompositor> none;
            QProcessEnvironment environment;
            environment.insert(QStringLiteral("DISPLAY"), x11);
            const GraphicalSession session = probe(environment, socket, none);
            EXPECT_EQ(session.platform, QString());
            EXPECT_EQ(session.problem,
                      lead + QStringLiteral("no X server answers on DISPLAY (%1).").arg(x11));
        }
    }
}

} // namespace
} // namespace vorlenk::test
