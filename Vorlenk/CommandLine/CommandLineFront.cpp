#include "Vorlenk/CommandLine/CommandLineFront.h"

#include "Vorlenk/CommandLine/AutomationClient.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QDBusSignature>
#include <QDBusUnixFileDescriptor>
#include <QDBusVariant>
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
        // One line on what was wrong, as command-line programs answer; the whole usage is one option away.
        std::fprintf(stderr, "vorlenk: %s\nTry 'vorlenk --help'.\n", qUtf8Printable(line.error));
        return 2;
    case CommandLine::Mode::automation: {
        QCoreApplication application(argc, argv);
        // Qt D-Bus registers its own types on its connection thread while the first message may already be
        // read here, which then warns of an "invalid type" on standard error (QTBUG-108822); registered on
        // this thread first, they are known to both.
        qRegisterMetaType<QDBusArgument>();
        qRegisterMetaType<QDBusVariant>();
        qRegisterMetaType<QDBusObjectPath>();
        qRegisterMetaType<QDBusSignature>();
        qRegisterMetaType<QDBusUnixFileDescriptor>();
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
