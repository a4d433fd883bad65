#include "Vorlenk/CommandLine/CommandLine.h"

#include "Platform/Text/Utf8Text.h"

#include <algorithm>
#include <optional>

namespace vorlenk {

namespace {

CommandLine failure(const QString& message) {
    return CommandLine::usageError(message);
}

// The scheme of the links a start may carry.
const QString linkPrefix = QStringLiteral("vorlenk:");

// The command's own options: each known one takes its value; "--json" and "--queue" are flags.
CommandLine parseCommand(const QString& command, const QStringList& rest) {
    CommandLine line;
    line.mode = CommandLine::Mode::automation;
    line.command = command;
    bool queue = false;
    QStringList positional;
    for (qsizetype index = 0; index < rest.size(); ++index) {
        const QString& argument = rest[index];
        if (argument == QStringLiteral("--")) {
            positional << rest.mid(index + 1);
            break;
        }
        if (argument == QStringLiteral("--json")) {
            line.json = true;
            continue;
        }
        if (argument == QStringLiteral("--queue")) {
            queue = true;
            continue;
        }
        std::optional<QString>* target = nullptr;
        if (argument == QStringLiteral("--notes"))
            target = &line.notes;
        else if (argument == QStringLiteral("--list"))
            target = &line.list;
        else if (argument == QStringLiteral("--project"))
            target = &line.project;
        else if (argument == QStringLiteral("--search"))
            target = &line.search;
        else if (argument == QStringLiteral("--key"))
            target = &line.key;
        if (target) {
            if (index + 1 >= rest.size())
                return failure(QStringLiteral("%1 needs a value.").arg(argument));
            *target = rest[++index];
            continue;
        }
        if (argument.startsWith(u'-') && argument.size() > 1)
            return failure(QStringLiteral("Unknown option for %1: %2").arg(command, argument));
        positional << argument;
    }

    struct Allowed {
        bool notes = false, list = false, project = false, search = false, key = false, json = false,
             queue = false;
        int values = 0;
    };
    Allowed allowed;
    if (command == QStringLiteral("add"))
        allowed = {true, true, true, false, true, false, true, 1};
    else if (command == QStringLiteral("complete") || command == QStringLiteral("show"))
        allowed.values = 1;
    else if (command == QStringLiteral("tasks") || command == QStringLiteral("projects"))
        allowed = {false, false, false, true, false, true, false, 0};
    else if (command != QStringLiteral("import-queue") && command != QStringLiteral("quick-entry"))
        return failure(QStringLiteral("Unknown command: %1").arg(command));
    auto refuse = [&](bool given, bool permitted, const char* option) -> std::optional<CommandLine> {
        if (given && !permitted)
            return failure(QStringLiteral("%1 takes no %2 option.").arg(command, QLatin1String(option)));
        return std::nullopt;
    };
    for (const auto& refused :
         {refuse(line.notes.has_value(), allowed.notes, "--notes"),
          refuse(line.list.has_value(), allowed.list, "--list"),
          refuse(line.project.has_value(), allowed.project, "--project"),
          refuse(line.search.has_value(), allowed.search, "--search"),
          refuse(line.key.has_value(), allowed.key, "--key"), refuse(line.json, allowed.json, "--json"),
          refuse(queue, allowed.queue, "--queue")})
        if (refused)
            return *refused;
    if (positional.size() != allowed.values) {
        if (allowed.values == 0)
            return failure(QStringLiteral("%1 takes no arguments.").arg(command));
        if (command == QStringLiteral("add"))
            return failure(QStringLiteral("add needs the task's text as one argument (quote it)."));
        return failure(QStringLiteral("%1 needs exactly one argument.").arg(command));
    }
    if (allowed.values == 1)
        line.value = positional.first();
    if (queue) {
        if (line.project || line.key)
            return failure(QStringLiteral("add --queue takes only --notes and --list."));
        line.mode = CommandLine::Mode::queueCapture;
    }
    return line;
}

} // namespace

const QStringList& CommandLine::commandNames() {
    static const QStringList names{QStringLiteral("add"),        QStringLiteral("complete"),
                                   QStringLiteral("show"),       QStringLiteral("tasks"),
                                   QStringLiteral("projects"),   QStringLiteral("import-queue"),
                                   QStringLiteral("quick-entry")};
    return names;
}

const QStringList& CommandLine::valueOptions() {
    static const QStringList options{QStringLiteral("--env"),         QStringLiteral("--quick-entry-after"),
                                     QStringLiteral("--appearance"),  QStringLiteral("--keyboard-scheme"),
                                     QStringLiteral("--row-density"), QStringLiteral("--reading-font")};
    return options;
}

const QStringList& CommandLine::flagOptions() {
    static const QStringList options{QStringLiteral("--ephemeral"),         QStringLiteral("--fake-api"),
                                     QStringLiteral("--fake-calendar"),     QStringLiteral("--perf-drive"),
                                     QStringLiteral("--drop-spike"),        QStringLiteral("--service"),
                                     QStringLiteral("--report-first-frame")};
    return options;
}

CommandLine CommandLine::usageError(const QString& message) {
    CommandLine line;
    line.mode = Mode::usageError;
    line.error = message;
    return line;
}

const QStringList& CommandLine::environmentNames() {
    static const QStringList names{QStringLiteral("prod"), QStringLiteral("qa"), QStringLiteral("dev")};
    return names;
}

CommandLine CommandLine::checkEnvironment(CommandLine line, const QString& variable) {
    const QString choices = QStringLiteral(" (use prod, qa or dev).");
    // The server environment decides which workspace opens: a name that is none is never read as prod.
    if (line.environment && !environmentNames().contains(*line.environment))
        return usageError(QStringLiteral("Unknown server environment: %1").arg(*line.environment) + choices);
    // The same for the variable, which counts where no "--env" is given. A command reaches the running
    // program whatever its environment, so a name it does not know is a mistake to tell, never a call to
    // whichever workspace runs.
    const bool answersAlone =
        line.mode == Mode::help || line.mode == Mode::version || line.mode == Mode::usageError;
    if (!answersAlone && !line.environment && !variable.isEmpty() && !environmentNames().contains(variable))
        return usageError(QStringLiteral("Unknown server environment in %1: %2")
                              .arg(QLatin1String(environmentVariable), variable) +
                          choices);
    return line;
}

CommandLine CommandLine::parse(int argc, char** argv) {
    QStringList arguments;
    for (int index = 0; index < argc; ++index) {
        std::optional<QString> argument = validUtf8Text(QByteArrayView(argv[index]));
        if (!argument)
            return failure(index == 0 ? QStringLiteral("The program's path is not valid UTF-8 text.")
                                      : QStringLiteral("Argument %1 is not valid UTF-8 text.").arg(index));
        arguments << std::move(*argument);
    }
    return parse(arguments);
}

CommandLine CommandLine::parse(const QStringList& arguments) {
    const QStringList rest = arguments.mid(1);
    if (!rest.isEmpty() && !rest.first().startsWith(u'-') && !rest.first().contains(u':'))
        return parseCommand(rest.first(), rest.mid(1));

    CommandLine line;
    line.arguments = arguments;
    bool refresh = false;
    for (qsizetype index = 0; index < rest.size(); ++index) {
        const QString& argument = rest[index];
        if (argument == QStringLiteral("--help") || argument == QStringLiteral("-h")) {
            line.mode = Mode::help;
            return line;
        }
        if (argument == QStringLiteral("--version") || argument == QStringLiteral("-v")) {
            line.mode = Mode::version;
            return line;
        }
        if (argument == QStringLiteral("--background-refresh")) {
            refresh = true;
            continue;
        }
        if (valueOptions().contains(argument)) {
            if (index + 1 >= rest.size())
                return failure(QStringLiteral("%1 needs a value.").arg(argument));
            ++index;
            if (argument == QStringLiteral("--env") && !line.environment)
                line.environment = rest[index];
            continue;
        }
        if (argument.startsWith(QStringLiteral("--env="))) {
            if (!line.environment)
                line.environment = argument.mid(6);
            continue;
        }
        if (flagOptions().contains(argument))
            continue;
        // Qt's own options ("-platform offscreen", "-style …") have a single dash; Qt reads them.
        if (argument.startsWith(QStringLiteral("--")))
            return failure(QStringLiteral("Unknown option: %1").arg(argument));
        if (argument.startsWith(u'-')) {
            // Those of Qt's options that take a value take the next word with them.
            static const QStringList qtValueOptions{QStringLiteral("-platform"),
                                                    QStringLiteral("-platformpluginpath"),
                                                    QStringLiteral("-platformtheme"),
                                                    QStringLiteral("-plugin"),
                                                    QStringLiteral("-style"),
                                                    QStringLiteral("-stylesheet"),
                                                    QStringLiteral("-display"),
                                                    QStringLiteral("-geometry"),
                                                    QStringLiteral("-qwindowgeometry"),
                                                    QStringLiteral("-qwindowtitle"),
                                                    QStringLiteral("-qwindowicon"),
                                                    QStringLiteral("-title"),
                                                    QStringLiteral("-name"),
                                                    QStringLiteral("-session")};
            // And those that stand alone, or carry their value after "=".
            static const QStringList qtFlagOptions{
                QStringLiteral("-reverse"), QStringLiteral("-nograb"),      QStringLiteral("-dograb"),
                QStringLiteral("-sync"),    QStringLiteral("-widgetcount"), QStringLiteral("-testability")};
            static const QStringList qtJoinedOptions{
                QStringLiteral("-qmljsdebugger="), QStringLiteral("-style="), QStringLiteral("-stylesheet=")};
            if (qtValueOptions.contains(argument)) {
                if (index + 1 >= rest.size())
                    return failure(QStringLiteral("%1 needs a value.").arg(argument));
                ++index;
                continue;
            }
            const bool joined =
                std::any_of(qtJoinedOptions.cbegin(), qtJoinedOptions.cend(),
                            [&](const QString& option) { return argument.startsWith(option); });
            // Anything else is a mistake that would otherwise start, or reach, the window as if all was well.
            if (!qtFlagOptions.contains(argument) && !joined)
                return failure(QStringLiteral("Unknown option: %1").arg(argument));
            continue;
        }
        if (!argument.contains(u':')) {
            // A command after the window's options ("vorlenk --env qa add …") is a command in the wrong
            // place, not an unknown one: commands reach the running program whatever its environment.
            if (commandNames().contains(argument))
                return failure(QStringLiteral("%1 must come first: the options before it only go with "
                                              "starting the window.")
                                   .arg(argument));
            return failure(QStringLiteral("Unknown command: %1").arg(argument));
        }
        if (!argument.startsWith(linkPrefix))
            return failure(QStringLiteral("Not an option or a vorlenk: link: %1").arg(argument));
    }
    if (refresh)
        line.mode = Mode::backgroundRefresh;
    return line;
}

QString CommandLine::usage() {
    return QStringLiteral(
        "Usage: vorlenk [OPTIONS] [vorlenk://LINK…]\n"
        "  or:  vorlenk COMMAND [ARGUMENTS]\n"
        "\n"
        "Without a command, starts Vorlenk (or hands the links to the running one).\n"
        "\n"
        "Commands (they talk to the running Vorlenk, starting it when needed):\n"
        "  add TEXT [--notes TEXT] [--list LIST] [--project ID] [--key KEY]\n"
        "                          add a task; tags, dates and @places in TEXT are understood;\n"
        "                          repeated with the same KEY, it adds nothing and answers with\n"
        "                          the task the KEY added while that task is in Vorlenk (open,\n"
        "                          done or in the trash) or among the last 1000 keyed adds;\n"
        "                          once it is neither, the KEY adds its task anew\n"
        "  add --queue TEXT [--notes TEXT] [--list LIST]\n"
        "                          queue the task for Vorlenk to import, without starting it\n"
        "  complete ID             complete a task\n"
        "  show LIST               show a list in the window\n"
        "  tasks [--search TEXT] [--json]\n"
        "                          list open tasks\n"
        "  projects [--search TEXT] [--json]\n"
        "                          list open projects\n"
        "  import-queue            import the queued captures now\n"
        "  quick-entry             show or hide the quick-entry panel, as the global hot key does\n"
        "\n"
        "LIST is one of: inbox, today, upcoming, anytime, someday, waiting, delegated.\n"
        "\n"
        "Options:\n"
        "  -h, --help              show this help and exit\n"
        "  -v, --version           show the version and exit\n"
        "  --env ENV               server environment: prod, qa or dev\n"
        "  --ephemeral             run on a throw-away workspace\n"
        "  --background-refresh    sync and tidy up without a window, then exit\n"
        "\n"
        "Exit status: 0 done, 1 refused (the message says why), 2 usage error,\n"
        "3 Vorlenk could not be reached or could not start.\n");
}

} // namespace vorlenk
