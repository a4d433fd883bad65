#include "Vorlenk/CommandLineFront.h"

#include "Vorlenk/AutomationClient.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <cstdio>

namespace vorlenk {

std::optional<int> CommandLineFront::answer(const CommandLine& line, int& argc, char** argv) {
    switch (line.mode) {
    case CommandLine::Mode::help:
        std::fputs(CommandLine::usage().toUtf8().constData(), stdout);
        return 0;
    case CommandLine::Mode::version:
        std::fputs("vorlenk " VORLENK_VERSION "\n", stdout);
        return 0;
    case CommandLine::Mode::usageError:
        std::fprintf(stderr, "vorlenk: %s\n\n%s", qUtf8Printable(line.error),
                     qUtf8Printable(CommandLine::usage()));
        return 2;
    case CommandLine::Mode::automation: {
        QCoreApplication application(argc, argv);
        return AutomationClient::run(line, QDBusConnection::sessionBus());
    }
    case CommandLine::Mode::application:
    case CommandLine::Mode::queueCapture:
    case CommandLine::Mode::backgroundRefresh:
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace vorlenk
