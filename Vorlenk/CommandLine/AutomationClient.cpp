#include "Vorlenk/CommandLine/AutomationClient.h"

#include "Platform/Text/Graphemes.h"
#include "Platform/Text/Utf8Text.h"
#include "Vorlenk/Automation/AutomationService.h"
#include "Vorlenk/CommandLine/ApplicationProgram.h"
#include "VorlenkIntents/AddTaskIntent.h"

#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTimer>
#include <QUuid>
#include <cstdio>
#include <optional>
#include <signal.h>

namespace vorlenk {

namespace {

void print(FILE* stream, const QString& text) {
    std::fputs(text.toUtf8().constData(), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}

// What the add kept of a title or notes longer than the program takes, said on stderr: the task is
// added all the same, so a script still sees success.
void noteCut(const QString& text, qsizetype limit, const QString& what) {
    if (leadingGraphemes(text, limit) != text)
        print(stderr, QStringLiteral("The %1 had more than %2 characters; only the first %2 were kept.")
                          .arg(what)
                          .arg(limit));
    else if (boundedText(text, limit) != text)
        print(stderr, QStringLiteral("The %1 had a character made of more than %2 code units; it was cut "
                                     "within that character.")
                          .arg(what)
                          .arg(longestCharacter));
}

QDBusMessage call(const QDBusConnection& bus, const QString& method, const QVariantList& arguments) {
    QDBusMessage message =
        QDBusMessage::createMethodCall(AutomationService::serviceName(), AutomationService::objectPath(),
                                       AutomationService::interfaceName(), method);
    QVariantList sent;
    for (const QVariant& argument : arguments)
        sent.append(argument.typeId() == QMetaType::QString ? QVariant(textForQtReceiver(argument.toString()))
                                                            : argument);
    message.setArguments(sent);
    return bus.call(message, QDBus::Block, AutomationClient::callTimeoutMs);
}

bool timedOut(const QDBusMessage& reply) {
    const QDBusError::ErrorType type = QDBusError(reply).type();
    return type == QDBusError::NoReply || type == QDBusError::Timeout || type == QDBusError::TimedOut;
}

QString lines(const QStringList& ids, const QStringList& texts) {
    QStringList result;
    for (qsizetype index = 0; index < ids.size(); ++index)
        result << ids[index] + u'\t' + texts.value(index);
    return result.join(u'\n');
}

// Why the program a start waited for did not come up: the command says it could not start, which is
// not the bus failing.
QString couldNotStart(const QString& why) {
    return QStringLiteral("Vorlenk could not start: %1").arg(why);
}

// Why a call went unanswered, as one sentence: a start of the program the call asked for that failed is
// said as such, not as the bus.
QString unanswered(const QDBusMessage& reply) {
    QString why = reply.errorMessage();
    if (!why.endsWith(u'.'))
        why += u'.';
    if (reply.errorName().startsWith(QStringLiteral("org.freedesktop.DBus.Error.Spawn.")))
        return couldNotStart(why);
    return QStringLiteral("Vorlenk could not be reached: %1").arg(why);
}

// 1 for the application's refusals, 3 for a bus that could not deliver the call.
int failure(const QDBusMessage& reply) {
    if (reply.errorName().startsWith(AutomationService::errorPrefix())) {
        print(stderr, reply.errorMessage());
        return 1;
    }
    print(stderr, unanswered(reply));
    return 3;
}

QString noAnswerWithin() {
    return QStringLiteral("it did not answer within %1 seconds.")
        .arg(AutomationClient::startTimeoutMs / 1000);
}

// Starts the application program beside this command for the bus and waits until it answers there;
// why it could not, when there is none, or it ended or did not answer within the start's wait.
std::optional<QString> startBeside(const QDBusConnection& bus) {
    const std::string program = ApplicationProgram::locateForThisCommand();
    if (program.empty())
        return QStringLiteral("Vorlenk could not be reached: the bus does not know it, and the application "
                              "program (%1) is not installed beside this command.")
            .arg(QString::fromLatin1(ApplicationProgram::fileName));
    QDBusServiceWatcher watcher(AutomationService::serviceName(), bus,
                                QDBusServiceWatcher::WatchForRegistration);
    QEventLoop loop;
    QObject::connect(&watcher, &QDBusServiceWatcher::serviceRegistered, &loop, &QEventLoop::quit);
    QProcess process;
    process.setProgram(QString::fromStdString(program));
    process.setArguments({QStringLiteral("--service")});
    // Its messages are not this command's: the terminal stays the script's.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    qint64 pid = 0;
    if (!process.startDetached(&pid))
        return couldNotStart(process.errorString() + u'.');
    // The program is not this process's child, so its end is seen by asking after it.
    bool ended = false;
    QTimer alive;
    QObject::connect(&alive, &QTimer::timeout, &loop, [&loop, &ended, pid] {
        if (::kill(static_cast<pid_t>(pid), 0) != 0) {
            ended = true;
            loop.quit();
        }
    });
    alive.start(250);
    QTimer::singleShot(AutomationClient::startTimeoutMs, &loop, &QEventLoop::quit);
    if (!bus.interface()->isServiceRegistered(AutomationService::serviceName()).value())
        loop.exec();
    if (bus.interface()->isServiceRegistered(AutomationService::serviceName()).value())
        return std::nullopt;
    return couldNotStart(ended ? QStringLiteral("it ended before it answered.") : noAnswerWithin());
}

// Why the bus's start of the program failed, as the command says it.
QString startFailure(const QDBusMessage& started) {
    const QString name = started.errorName();
    // The bus ran the program, which ended or did not take its name in the bus's time.
    if (name.startsWith(QStringLiteral("org.freedesktop.DBus.Error.Spawn.")) ||
        name == QStringLiteral("org.freedesktop.DBus.Error.TimedOut"))
        return couldNotStart(started.errorMessage());
    // This command's own wait ran out first.
    if (timedOut(started))
        return couldNotStart(noAnswerWithin());
    return QStringLiteral("Vorlenk could not be reached: %1").arg(started.errorMessage());
}

} // namespace

int AutomationClient::run(const CommandLine& line, const QDBusConnection& bus) {
    if (!bus.isConnected()) {
        print(stderr, QStringLiteral("Vorlenk could not be reached: no session bus (%1).")
                          .arg(bus.lastError().message()));
        return 3;
    }
    // Starting the program has a wait of its own: on a busy machine a start takes longer than a call. A
    // program already running is called as it is, installed or not.
    if (!bus.interface()->isServiceRegistered(AutomationService::serviceName()).value()) {
        QDBusMessage start = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("StartServiceByName"));
        start << AutomationService::serviceName() << 0u;
        const QDBusMessage started = bus.call(start, QDBus::Block, startTimeoutMs);
        // A bus without the program's service file (a build tree, a prefix the bus does not read)
        // cannot start it; the program beside this command is started as the bus would have.
        if (started.type() == QDBusMessage::ErrorMessage) {
            const std::optional<QString> failed =
                started.errorName() == QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown")
                    ? startBeside(bus)
                    : startFailure(started);
            if (failed) {
                print(stderr, *failed);
                return 3;
            }
        }
    }
    const QString& command = line.command;
    QDBusMessage reply;
    if (command == QStringLiteral("add")) {
        const QString key = line.key.value_or(QUuid::createUuid().toString(QUuid::WithoutBraces));
        const QVariantList arguments{line.value, line.notes.value_or(QString()),
                                     line.list.value_or(QString()), line.project.value_or(QString()), key};
        reply = call(bus, QStringLiteral("AddTask"), arguments);
        // The first call may have added the task before its answer was lost; the key makes the second
        // answer with that task.
        if (timedOut(reply)) {
            reply = call(bus, QStringLiteral("AddTask"), arguments);
            // Still no answer, or none could be had (the program ended, a start of it for the second call
            // failed): the task may be there or not, and only the key can tell a later try.
            if (reply.type() == QDBusMessage::ErrorMessage &&
                !reply.errorName().startsWith(AutomationService::errorPrefix())) {
                print(stderr, QStringLiteral("%1 Repeat with --key %2 to add the task at most once.")
                                  .arg(unanswered(reply), key));
                return 3;
            }
        }
        if (reply.type() == QDBusMessage::ErrorMessage)
            return failure(reply);
        const QList<QVariant> answer = reply.arguments();
        print(stdout, answer.value(0).toString() + u'\t' + answer.value(1).toString());
        noteCut(line.value, AddTaskIntent::titleLimit, QStringLiteral("title"));
        if (line.notes)
            noteCut(line.notes->trimmed(), AddTaskIntent::notesLimit, QStringLiteral("notes"));
        return 0;
    }
    if (command == QStringLiteral("complete"))
        reply = call(bus, QStringLiteral("CompleteTask"), {line.value});
    else if (command == QStringLiteral("show"))
        reply = call(bus, QStringLiteral("ShowList"), {line.value});
    else if (command == QStringLiteral("tasks"))
        reply = call(bus, QStringLiteral("Tasks"), {line.search.value_or(QString())});
    else if (command == QStringLiteral("projects"))
        reply = call(bus, QStringLiteral("Projects"), {line.search.value_or(QString())});
    else if (command == QStringLiteral("quick-entry"))
        reply = call(bus, QStringLiteral("ToggleQuickEntry"), {});
    else
        reply = call(bus, QStringLiteral("ImportCaptureQueue"), {});
    if (reply.type() == QDBusMessage::ErrorMessage)
        return failure(reply);
    const QList<QVariant> answer = reply.arguments();
    if (command == QStringLiteral("complete")) {
        print(stdout, answer.value(0).toString());
    } else if (command == QStringLiteral("tasks")) {
        const QStringList ids = answer.value(0).toStringList();
        const QStringList titles = answer.value(1).toStringList();
        if (line.json) {
            QJsonArray array;
            for (qsizetype index = 0; index < ids.size(); ++index)
                array.append(QJsonObject{{QStringLiteral("id"), ids[index]},
                                         {QStringLiteral("title"), titles.value(index)}});
            print(stdout, QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact)));
        } else if (!ids.isEmpty()) {
            print(stdout, lines(ids, titles));
        }
    } else if (command == QStringLiteral("projects")) {
        const QStringList ids = answer.value(0).toStringList();
        const QStringList names = answer.value(1).toStringList();
        const QStringList areas = answer.value(2).toStringList();
        if (line.json) {
            QJsonArray array;
            for (qsizetype index = 0; index < ids.size(); ++index) {
                const QString area = areas.value(index);
                array.append(QJsonObject{
                    {QStringLiteral("id"), ids[index]},
                    {QStringLiteral("name"), names.value(index)},
                    {QStringLiteral("areaId"), area.isEmpty() ? QJsonValue() : QJsonValue(area)}});
            }
            print(stdout, QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact)));
        } else if (!ids.isEmpty()) {
            print(stdout, lines(ids, names));
        }
    } else if (command == QStringLiteral("import-queue")) {
        print(stdout, QStringLiteral("%1 imported").arg(answer.value(0).toInt()));
    }
    return 0;
}

} // namespace vorlenk
