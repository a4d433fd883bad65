#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace vorlenk {

// What one start of `vorlenk` is asked to do, read before any application object exists so that help,
// version, usage errors and the commands never open a window or need a display. Without a command the
// program runs as the application, with its launch options and links; a first word that names a command
// makes it a short-lived client of the running application (over the session bus), of the capture queue
// or of background refresh. Pure values.
struct CommandLine {
    enum class Mode {
        // The application; `arguments` are handed on unchanged.
        application,
        help,
        version,
        // Nothing runs: `error` says why, usage follows, the exit status is 2.
        usageError,
        // One call to the running application: `command` and its options.
        automation,
        // `vorlenk add --queue …`: a capture request file, without the application.
        queueCapture,
        // One headless background refresh, then exit.
        backgroundRefresh,
    };

    Mode mode = Mode::application;
    QStringList arguments;
    QString error;

    // The automation command ("add", "complete", "show", "tasks", "projects", "import-queue",
    // "quick-entry").
    QString command;
    // Its text argument: the title, the task id or the list name.
    QString value;
    std::optional<QString> notes;
    std::optional<QString> list;
    std::optional<QString> project;
    std::optional<QString> search;
    // Repeating a call with the same key answers the first call's task instead of adding another.
    std::optional<QString> key;
    bool json = false;
    // The server environment "--env" names, as given; only the application knows which names exist.
    std::optional<QString> environment;

    // `arguments` starts with the program's path, as argv does.
    static CommandLine parse(const QStringList& arguments);
    // The process's own arguments: text that is not valid UTF-8 is refused rather than changed.
    static CommandLine parse(int argc, char** argv);
    // A usage error saying `message`.
    static CommandLine usageError(const QString& message);
    // The variable naming the server environment where no "--env" is given.
    static constexpr auto environmentVariable = "VORLENK_ENV";
    // The server environments "--env" and the variable may name, exactly so.
    static const QStringList& environmentNames();
    // `line`, or a usage error when the server environment it would run with is none: "--env"'s value in
    // any start, else `variable` (VORLENK_ENV's value; empty counts as unset) in every start that opens or
    // reaches a workspace, the commands and the capture queue among them. Help and the version answer
    // whatever it names.
    static CommandLine checkEnvironment(CommandLine line, const QString& variable);
    static QString usage();

    // The automation commands, each of which must be the first argument.
    static const QStringList& commandNames();
    // The application's options: those that take a value, and plain flags.
    static const QStringList& valueOptions();
    static const QStringList& flagOptions();
};

} // namespace vorlenk
