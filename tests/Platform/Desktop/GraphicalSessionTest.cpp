#include "Platform/Desktop/GraphicalSession.h"

#include "support/FakeDisplays.h"
#include "support/TempDir.h"

#include <QFile>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>

namespace vorlenk::test {
namespace {

// Far beyond the second a display is given to answer.
constexpr auto answerBound = std::chrono::seconds(30);

// Asks `question` on a thread of its own and takes its answer. A question still waiting after the bound
// is a failure, and `release` (ending the sockets it may wait on) lets it go: a probe that waits on a
// display fails the test instead of holding the suite.
template <class Answer>
Answer answeredInTime(
    std::function<Answer()> question, const std::function<void()>& release = [] {}) {
    std::future<Answer> asked = std::async(std::launch::async, std::move(question));
    if (asked.wait_for(answerBound) != std::future_status::ready) {
        ADD_FAILURE() << "the probe waits on the display";
        release();
    }
    return asked.get();
}

GraphicalSession probed(
    const QProcessEnvironment& environment, bool chosenByArguments, bool hasWaylandPlatform,
    const std::function<void()>& release = [] {}) {
    return answeredInTime<GraphicalSession>(
        [=] { return GraphicalSession::probe(environment, chosenByArguments, hasWaylandPlatform); }, release);
}

bool offersSeat(
    const QProcessEnvironment& environment, const std::function<void()>& release = [] {}) {
    return answeredInTime<bool>([=] { return GraphicalSession::waylandOffersSeat(environment); }, release);
}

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
        const GraphicalSession session = probed(environment, false, true);
        EXPECT_EQ(session.platform, test.platform);
        EXPECT_EQ(session.problem, test.problem);
        EXPECT_EQ(session.isAvailable(), test.problem.isEmpty());
        EXPECT_TRUE(session.inputModule.isEmpty());
    }
    // A "-platform" argument is Qt's to read.
    EXPECT_TRUE(probed(QProcessEnvironment(), true, true).isAvailable());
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
        const GraphicalSession session = probed(environment, false, false);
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
    EXPECT_FALSE(offersSeat(environment));
    const GraphicalSession session = probed(environment, false, true);
    EXPECT_EQ(session.platform, QStringLiteral("wayland"));
    EXPECT_EQ(session.inputModule, QStringLiteral("compose"));
    environment.insert(QStringLiteral("QT_IM_MODULE"), QStringLiteral("ibus"));
    EXPECT_TRUE(probed(environment, false, true).inputModule.isEmpty());
    FakeCompositor seated(dir.file(QStringLiteral("wayland-seated")), true, true);
    ASSERT_TRUE(seated.isListening());
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), dir.file(QStringLiteral("wayland-seated")));
    EXPECT_TRUE(offersSeat(environment));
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
        return probed(environment, false, true, [&] {
            socket.reset();
            compositor.reset();
        });
    };
    for (const Broken& broken : brokenDisplays) {
        SCOPED_TRACE(broken.name);
        // The seat question, asked of the display alone, gives up as the platform's does, and takes what
        // does not answer for no compositor rather than for one without a seat.
        {
            std::unique_ptr<FakeDisplaySocket> socket;
            std::unique_ptr<FakeCompositor> compositor;
            if (broken.behaviour)
                socket = std::make_unique<FakeDisplaySocket>(QFile::encodeName(wayland), *broken.behaviour);
            else
                compositor = std::make_unique<FakeCompositor>(wayland, false, true);
            ASSERT_TRUE(socket ? socket->isListening() : compositor->isListening());
            QProcessEnvironment environment;
            environment.insert(QStringLiteral("WAYLAND_DISPLAY"), wayland);
            EXPECT_TRUE(offersSeat(environment, [&] {
                socket.reset();
                compositor.reset();
            }));
        }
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

// The X authority file is read only when it is a regular file of at most 1 MB, and never waited on: a
// FIFO, a link to an endless device or a huge sparse file is kept from Qt's X connection (which would
// read it whole, blocking) and offers no cookie. A server that takes connections without one is used;
// one that refuses them is named with the file. A usable file is offered as before.
TEST(GraphicalSession, AnAuthorityFileThatIsNoSmallRegularFileIsNeitherWaitedOnNorRead) {
    TempDir dir;
    const int number = FakeDisplaySocket::freeX11Display();
    ASSERT_GE(number, 0);
    const QString x11 = QStringLiteral(":%1").arg(number);
    const QString fifo = dir.file(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString endless = dir.file(QStringLiteral("endless"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), endless));
    const QString huge = dir.file(QStringLiteral("huge"));
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(qint64(2) << 30));
    }
    const QString small = dir.file(QStringLiteral("small"));
    {
        QFile file(small);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // One entry for every display of every host (FamilyWild), a cookie of 16 bytes.
        file.write(QByteArray("\xff\xff\0\0\0\0\0\x12MIT-MAGIC-COOKIE-1\0\x10", 28) + QByteArray(16, 'c'));
    }
    FakeDisplaySocket refusing(FakeDisplaySocket::x11Socket(number), FakeDisplaySocket::Behaviour::x11Server);
    ASSERT_TRUE(refusing.isListening());
    const struct {
        const char* what;
        QString path;
        bool withheld;
    } cases[] = {
        {"a FIFO", fifo, true},
        {"a link to /dev/zero", endless, true},
        {"a sparse file of 2 GB", huge, true},
        {"an authority file", small, false},
        {"none at all", dir.file(QStringLiteral("missing")), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const bool inHome : {false, true}) {
            SCOPED_TRACE(inHome ? "~/.Xauthority" : "XAUTHORITY");
            TempDir home;
            QProcessEnvironment environment;
            environment.insert(QStringLiteral("DISPLAY"), x11);
            if (inHome) {
                environment.insert(QStringLiteral("HOME"), home.path());
                ASSERT_TRUE(QFile::link(c.path, home.file(QStringLiteral(".Xauthority"))));
            } else {
                environment.insert(QStringLiteral("XAUTHORITY"), c.path);
            }
            const QString named = inHome ? home.file(QStringLiteral(".Xauthority")) : c.path;
            // Asked of the server alone, a refusal is still an answer.
            EXPECT_TRUE(answeredInTime<bool>([=] { return GraphicalSession::x11Answers(environment); }));
            const GraphicalSession session = probed(environment, false, false);
            EXPECT_EQ(session.withoutAuthority, c.withheld);
            if (c.withheld) {
                EXPECT_EQ(session.platform, QString());
                EXPECT_EQ(
                    session.problem,
                    QStringLiteral("Vorlenk needs a graphical session: the X server on DISPLAY (%1) takes "
                                   "no connection without a cookie, and the X authority file %2 is not "
                                   "read: it is not a regular file of at most 1 MB.")
                        .arg(x11, named));
            } else {
                EXPECT_EQ(session.platform, QStringLiteral("xcb"));
                EXPECT_EQ(session.problem, QString());
            }
            // Chosen by "-platform", the platform is Qt's, but the file is kept from it all the same.
            EXPECT_EQ(probed(environment, true, false).withoutAuthority, c.withheld);
        }
    }
    // What the file is kept from Qt with: a name the X library reads as empty at once.
    GraphicalSession withheld;
    withheld.withoutAuthority = true;
    const QByteArray before = qgetenv("XAUTHORITY");
    const bool wasSet = qEnvironmentVariableIsSet("XAUTHORITY");
    withheld.apply();
    EXPECT_EQ(qgetenv("XAUTHORITY"), QByteArray("/dev/null"));
    if (wasSet)
        qputenv("XAUTHORITY", before);
    else
        qunsetenv("XAUTHORITY");
}

} // namespace
} // namespace vorlenk::test
