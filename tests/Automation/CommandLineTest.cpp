/*
 * Runs argument words through CommandLine and checks which mode, fields or error come out. Parsing
 * and the check of the server environment are two separate steps: parse() keeps an environment's
 * name as given, and checkEnvironment() takes the parsed result with the value of the variable and
 * may turn it into a usage error. Further tests place small files on disk to see where
 * ApplicationProgram looks for its program, and call the desktop service to see which argument
 * list it hands to its callback. The last test reads the desktop entry and the bus service file
 * from the source tree and holds them to the same links and options as the code.
 */
#include "Vorlenk/CommandLine/CommandLine.h"

#include "Vorlenk/Automation/DesktopApplicationService.h"
#include "Vorlenk/CommandLine/ApplicationProgram.h"
#include "VorlenkCore/Database/Schema/APIEnvironment.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <optional>

namespace vorlenk::test {
namespace {

// Puts the program's name in front, since parse() takes a whole argument list with the name as its
// first entry. The tests below then list only the words a user types.
CommandLine parse(const QStringList& words) {
    return CommandLine::parse(QStringList{QStringLiteral("vorlenk")} + words);
}

TEST(CommandLine, ReadsTheApplicationsOwnStartsAsTheApplication) {
    // Qt's own options appear here in three forms: with the value as the next word (-platform
    // offscreen), with no value (-reverse) and with the value after an equals sign
    // (-style=fusion). All three must pass through to the application.
    for (const QStringList& words :
         {QStringList{}, QStringList{QStringLiteral("vorlenk://open/list/today")},
          QStringList{QStringLiteral("--env"), QStringLiteral("qa"), QStringLiteral("--ephemeral")},
          QStringList{QStringLiteral("--env=dev")},
          QStringList{QStringLiteral("--quick-entry-after"), QStringLiteral("2")},
          QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen")},
          QStringList{QStringLiteral("-reverse"), QStringLiteral("-style=fusion")},
          QStringList{QStringLiteral("--service")}}) {
        const CommandLine line = parse(words);
        EXPECT_EQ(line.mode, CommandLine::Mode::application) << words.join(u' ').toStdString();
        // The arguments are kept whole and in order, the program's name and the recognised options
        // included, so nothing is consumed while the mode is being decided.
        EXPECT_EQ(line.arguments, QStringList{QStringLiteral("vorlenk")} + words);
    }
    EXPECT_EQ(parse({QStringLiteral("--background-refresh")}).mode, CommandLine::Mode::backgroundRefresh);
    // Help decides the mode even when an application option stands before it.
    EXPECT_EQ(parse({QStringLiteral("--ephemeral"), QStringLiteral("--help")}).mode, CommandLine::Mode::help);
    EXPECT_EQ(parse({QStringLiteral("-v")}).mode, CommandLine::Mode::version);
}

TEST(CommandLine, ReadsEachCommandWithItsOptions) {
    const CommandLine add =
        parse({QStringLiteral("add"), QStringLiteral("Buy milk #errands"), QStringLiteral("--list"),
               QStringLiteral("today"), QStringLiteral("--key"), QStringLiteral("k")});
    EXPECT_EQ(add.mode, CommandLine::Mode::automation);
    EXPECT_EQ(add.command, QStringLiteral("add"));
    EXPECT_EQ(add.value, QStringLiteral("Buy milk #errands"));
    EXPECT_EQ(add.list, QStringLiteral("today"));
    EXPECT_EQ(add.key, QStringLiteral("k"));
    // With --queue the same command gets a mode of its own rather than a flag beside
    // Mode::automation, so code that switches on the mode has to handle both.
    EXPECT_EQ(parse({QStringLiteral("add"), QStringLiteral("--queue"), QStringLiteral("Later")}).mode,
              CommandLine::Mode::queueCapture);
    const CommandLine tasks = parse({QStringLiteral("tasks"), QStringLiteral("--search"),
                                     QStringLiteral("milk"), QStringLiteral("--json")});
    EXPECT_EQ(tasks.search, QStringLiteral("milk"));
    EXPECT_TRUE(tasks.json);
    // After "--" a title may start with a dash.
    EXPECT_EQ(parse({QStringLiteral("add"), QStringLiteral("--"), QStringLiteral("-5 push-ups")}).value,
              QStringLiteral("-5 push-ups"));
}

TEST(CommandLine, RefusesWhatItDoesNotKnow) {
    // Several of these differ from an accepted line by one detail. "add" needs exactly one title,
    // so none and two are both refused; --json is taken by "tasks" but not by "add"; --key goes
    // with "add" but not together with --queue; and -platform is refused here because its value is
    // absent.
    for (const QStringList& words : {
             QStringList{QStringLiteral("--bogus")},
             QStringList{QStringLiteral("frobnicate")},
             QStringList{QStringLiteral("--env")},
             QStringList{QStringLiteral("add")},
             QStringList{QStringLiteral("add"), QStringLiteral("one"), QStringLiteral("two")},
             QStringList{QStringLiteral("add"), QStringLiteral("x"), QStringLiteral("--json")},
             QStringList{QStringLiteral("add"), QStringLiteral("--queue"), QStringLiteral("x"),
                         QStringLiteral("--key"), QStringLiteral("k")},
             QStringList{QStringLiteral("complete")},
             QStringList{QStringLiteral("tasks"), QStringLiteral("extra")},
             QStringList{QStringLiteral("tasks"), QStringLiteral("--search")},
             QStringList{QStringLiteral("show"), QStringLiteral("today"), QStringLiteral("--wat")},
             QStringList{QStringLiteral("quick-entry"), QStringLiteral("now")},
             // Only links of the program's own scheme are handed on.
             QStringList{QStringLiteral("foo:bar")},
             QStringList{QStringLiteral("https://example.org/")},
             QStringList{QStringLiteral("vorlenk://open/list/today"), QStringLiteral("mailto:someone")},
             // A single dash is Qt's only for Qt's own options.
             QStringList{QStringLiteral("-x")},
             QStringList{QStringLiteral("vorlenk://open/list/today"), QStringLiteral("-quit")},
             QStringList{QStringLiteral("-platform")},
         }) {
        const CommandLine line = parse(words);
        EXPECT_EQ(line.mode, CommandLine::Mode::usageError) << words.join(u' ').toStdString();
        // Only the presence of a message is checked, so the wording of these errors can change
        // without touching this test.
        EXPECT_FALSE(line.error.isEmpty());
    }
}

// The environment's name is kept for the application to check, the first one given winning as the
// application reads it.
TEST(CommandLine, KeepsTheServerEnvironmentAsGiven) {
    EXPECT_EQ(parse({QStringLiteral("--env"), QStringLiteral("staging")}).environment,
              QStringLiteral("staging"));
    EXPECT_EQ(parse({QStringLiteral("--env=qa"), QStringLiteral("--env"), QStringLiteral("dev")}).environment,
              QStringLiteral("qa"));
    // An environment that was not given is nullopt, which keeps it distinct from any name, even an
    // empty one.
    EXPECT_EQ(parse({QStringLiteral("--ephemeral")}).environment, std::nullopt);
    const CommandLine toggle = parse({QStringLiteral("quick-entry")});
    EXPECT_EQ(toggle.mode, CommandLine::Mode::automation);
    EXPECT_EQ(toggle.command, QStringLiteral("quick-entry"));
}

// A server environment that is none is refused as a usage error wherever a start would use it: "--env" in
// any start, VORLENK_ENV (unless "--env" is given) in every start but help and the version, commands and
// the capture queue included. The names are the workspace's environments, exactly.
TEST(CommandLine, RefusesAServerEnvironmentThatIsNone) {
    QStringList names;
    for (const APIEnvironment environment : allAPIEnvironments)
        names << toRaw(environment);
    // The lists are compared in order, so an environment added to or moved in allAPIEnvironments
    // must be matched in environmentNames(). The expected messages below spell the names out and
    // have to follow too.
    EXPECT_EQ(CommandLine::environmentNames(), names);
    // The variable's name is held in two constants, one for the command line and one for the
    // application's schema. If they differed, the command would check another variable than the
    // one the application names.
    EXPECT_EQ(QLatin1String(CommandLine::environmentVariable), QLatin1String(apiEnvironmentVariable));
    const QString unknownVariable =
        QStringLiteral("Unknown server environment in VORLENK_ENV: staging (use prod, qa or dev).");
    // An empty error means the line is accepted. Names are compared without trimming or folding
    // case, and the message repeats them as given: " dev" keeps its space, which is why two spaces
    // follow the colon in that case.
    const struct {
        QStringList words;
        QString variable;
        QString error;
    } cases[] = {
        {{}, QStringLiteral("staging"), unknownVariable},
        {{QStringLiteral("--background-refresh")}, QStringLiteral("staging"), unknownVariable},
        {{QStringLiteral("add"), QStringLiteral("Milk")}, QStringLiteral("staging"), unknownVariable},
        {{QStringLiteral("add"), QStringLiteral("--queue"), QStringLiteral("Milk")},
         QStringLiteral("staging"),
         unknownVariable},
        {{QStringLiteral("tasks")},
         QStringLiteral("Dev"),
         QStringLiteral("Unknown server environment in VORLENK_ENV: Dev (use prod, qa or dev).")},
        {{QStringLiteral("tasks")},
         QStringLiteral(" dev"),
         QStringLiteral("Unknown server environment in VORLENK_ENV:  dev (use prod, qa or dev).")},
        {{QStringLiteral("--env"), QStringLiteral("staging")},
         {},
         QStringLiteral("Unknown server environment: staging (use prod, qa or dev).")},
        {{QStringLiteral("--env"), QStringLiteral("staging"), QStringLiteral("--help")},
         QStringLiteral("dev"),
         QStringLiteral("Unknown server environment: staging (use prod, qa or dev).")},
        // Answered alone, or with the environment "--env" gives.
        {{QStringLiteral("--help")}, QStringLiteral("staging"), {}},
        {{QStringLiteral("--version")}, QStringLiteral("staging"), {}},
        {{QStringLiteral("--env"), QStringLiteral("qa")}, QStringLiteral("staging"), {}},
        {{QStringLiteral("tasks")}, {}, {}},
        {{QStringLiteral("tasks")}, QStringLiteral("qa"), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.words.join(u' ') + QStringLiteral(" with VORLENK_ENV=") + c.variable).toStdString());
        const CommandLine parsed = parse(c.words);
        // The unchecked result is kept beside the checked one so that an accepted line can be
        // shown to keep its mode. For "--env staging --help" the valid variable "dev" does not
        // help: the name given by the option is the one that counts, and help does not excuse it.
        const CommandLine checked = CommandLine::checkEnvironment(parsed, c.variable);
        if (c.error.isEmpty()) {
            EXPECT_EQ(checked.mode, parsed.mode);
            EXPECT_EQ(checked.error, QString());
        } else {
            EXPECT_EQ(checked.mode, CommandLine::Mode::usageError);
            EXPECT_EQ(checked.error, c.error);
        }
    }
}

// Text is read as UTF-8 exactly: bytes that are not UTF-8 are refused, never replaced, and every character
// is kept, a leading U+FEFF too.
TEST(CommandLine, RefusesArgumentsThatAreNotUTF8) {
    // A value of nullopt marks bytes that must be refused.
    struct Case {
        QByteArray argument;
        std::optional<QString> value;
    };
    // The first literal is split because a hex escape takes every hex digit after it, so the "e"
    // would otherwise join \x9f. The byte e9 opens a three-byte sequence that never continues, and
    // f0 9f 98 is a four-byte sequence cut short. ef bf bd is the valid encoding of U+FFFD itself
    // and must be accepted, so finding that character in the decoded text is no proof of bad
    // input.
    for (const Case& test : {Case{"Gr\xc3\xbc\xc3\x9f"
                                  "e",
                                  QStringLiteral("Grüße")},
                             Case{"caf\xe9", std::nullopt}, Case{"\xf0\x9f\x98", std::nullopt},
                             Case{"\xef\xbf\xbd", QStringLiteral("\uFFFD")},
                             Case{"\xef\xbb\xbfMilk", QStringLiteral("\uFEFFMilk")},
                             Case{"\xef\xbb\xbf\xef\xbb\xbf", QStringLiteral("\uFEFF\uFEFF")}}) {
        // argv needs writable, null-terminated strings that live through the call, which the
        // data() of these local arrays provides. The closing nullptr is not part of the count
        // passed to parse().
        QByteArray program = "vorlenk", command = "add", text = test.argument;
        char* argv[] = {program.data(), command.data(), text.data(), nullptr};
        const CommandLine line = CommandLine::parse(3, argv);
        EXPECT_EQ(line.mode == CommandLine::Mode::usageError, !test.value)
            << test.argument.toHex().toStdString();
        // Arguments are numbered from the program's name as 0, so with "add" as 1 the text is
        // argument 2 in the message.
        if (test.value)
            EXPECT_EQ(line.value, *test.value);
        else
            EXPECT_EQ(line.error, QStringLiteral("Argument 2 is not valid UTF-8 text."));
    }
    // A key that begins with U+FEFF is not the key without it.
    QByteArray program = "vorlenk", command = "add", title = "Milk", option = "--key", key = "\xef\xbb\xbfk1";
    char* argv[] = {program.data(), command.data(), title.data(), option.data(), key.data(), nullptr};
    EXPECT_EQ(CommandLine::parse(5, argv).key, QStringLiteral("\uFEFFk1"));
}

// The command finds the application program beside it in a build tree and in libexec/vorlenk once
// installed; a file it may not run is no program.
TEST(ApplicationProgram, IsFoundBesideTheCommandOrInItsLibexecFolder) {
    // Paths are relative to a temporary root, and an empty "found" means that no program may be
    // reported.
    struct Case {
        const char* program;
        bool executable;
        const char* command;
        const char* found;
    };
    // From usr/bin/vorlenk the search goes up one folder and into libexec/vorlenk. The last case
    // puts an executable of the right name in a neighbouring libexec folder, where it must not be
    // picked up.
    const Case cases[] = {
        {"build/vorlenk-application", true, "build/vorlenk", "build/vorlenk-application"},
        {"usr/libexec/vorlenk/vorlenk-application", true, "usr/bin/vorlenk",
         "usr/libexec/vorlenk/vorlenk-application"},
        {"usr/libexec/vorlenk/vorlenk-application", false, "usr/bin/vorlenk", ""},
        {"usr/libexec/other/vorlenk-application", true, "usr/bin/vorlenk", ""},
    };
    for (const Case& entry : cases) {
        // Each case gets its own root, so a program created for an earlier case cannot satisfy a
        // later one.
        TempDir root;
        const QString program = root.file(QString::fromLatin1(entry.program));
        // Only the program's folder and file are created. The command itself never exists on disk,
        // so locate() has to work from its path alone.
        QDir().mkpath(QFileInfo(program).path());
        QFile file(program);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        // setPermissions() replaces the whole set, so without ExeOwner the file has no execute bit
        // for anyone.
        QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        if (entry.executable)
            permissions |= QFileDevice::ExeOwner;
        file.setPermissions(permissions);
        const std::string command = root.file(QString::fromLatin1(entry.command)).toStdString();
        const std::string expected =
            *entry.found ? root.file(QString::fromLatin1(entry.found)).toStdString() : std::string();
        EXPECT_EQ(ApplicationProgram::locate(command), expected) << entry.program << " for " << entry.command;
    }
}

TEST(DesktopApplicationService, TheDesktopEntrysActionsOpenTheirLinks) {
    EXPECT_EQ(DesktopApplicationService::actionLink(QStringLiteral("quick-entry")),
              QStringLiteral("vorlenk://add"));
    EXPECT_EQ(DesktopApplicationService::actionLink(QStringLiteral("today")),
              QStringLiteral("vorlenk://open/list/today"));
    // An unknown action gives an empty link rather than some default one.
    EXPECT_TRUE(DesktopApplicationService::actionLink(QStringLiteral("other")).isEmpty());
    QStringList received;
    QObject object;
    // The callback overwrites "received" on every call, so each check below sees the latest call
    // alone. The list is declared before "object" and therefore outlives it.
    DesktopApplicationService& service =
        *new DesktopApplicationService(&object, [&](const QStringList& arguments) { received = arguments; });
    service.ActivateAction(QStringLiteral("inbox"), {}, {});
    // The empty first entry stands where a command line has the program's name, so the link sits
    // at index 1 as it would in a normal start.
    EXPECT_EQ(received, (QStringList{QString(), QStringLiteral("vorlenk://open/list/inbox")}));
    service.Open({QStringLiteral("vorlenk://open/list/today")}, {});
    EXPECT_EQ(received, (QStringList{QString(), QStringLiteral("vorlenk://open/list/today")}));
    service.Activate({});
    // A plain activation hands on that first entry alone, the same shape as a start without any
    // words.
    EXPECT_EQ(received, QStringList{QString()});
}

} // namespace
} // namespace vorlenk::test

namespace vorlenk::test {
namespace {

// A file that cannot be opened reads as empty text, so callers must not take an empty result for a
// match.
QString readSource(const char* path) {
    QFile file(QStringLiteral(VORLENK_SOURCE_DIR "/") + QString::fromLatin1(path));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A launcher that starts the program over the bus runs the entry's actions through ActivateAction; each
// must open what the entry's own command line opens.
TEST(DesktopEntry, IsActivatableOverTheBusWithTheSameActions) {
    const QString entry = readSource("Vorlenk/desktop/app.vorlenk.Vorlenk.desktop");
    ASSERT_FALSE(entry.isEmpty());
    // The newlines on both sides make this match a complete line, so a commented-out or longer
    // line does not count.
    EXPECT_TRUE(entry.contains(QStringLiteral("\nDBusActivatable=true\n")));
    const QStringList lines = entry.split(u'\n');
    // Stays empty until the first action group, which keeps the entry's main Exec line out of the
    // comparison.
    QString action;
    int checked = 0;
    for (const QString& line : lines) {
        // The prefix is 16 characters long and the closing bracket is one more. "[Desktop Action
        // today]" has 22 characters, so 5 are taken from position 16, giving "today".
        if (line.startsWith(QStringLiteral("[Desktop Action ")))
            action = line.mid(16, line.size() - 17);
        else if (!action.isEmpty() && line.startsWith(QStringLiteral("Exec="))) {
            // The link has to be the last word of the Exec line, since only the text after the
            // final space is compared.
            EXPECT_EQ(line.section(u' ', -1), DesktopApplicationService::actionLink(action))
                << action.toStdString();
            ++checked;
        }
    }
    // Without this count the test would pass if no action line were recognised. It has to change
    // when the entry gains or loses an action.
    EXPECT_EQ(checked, 3);
    const QString service = readSource("Vorlenk/desktop/app.vorlenk.Vorlenk.service");
    EXPECT_TRUE(service.contains(QStringLiteral("\nName=app.vorlenk.Vorlenk\n")));
    // The match begins at the slash, which leaves the installation folder open. The --service
    // option it requires is one that parse() reads as a start of the application.
    EXPECT_TRUE(service.contains(QStringLiteral("/vorlenk --service\n")));
}

} // namespace
} // namespace vorlenk::test
