#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace vorlenk::journey {

// The built `vorlenk` program as a person runs it, on the journeys' display, with a home and data
// folders of its own that outlive each run, so a journey can quit and start it again on the same
// workspace and preferences.
class AppProcess {
public:
    AppProcess();
    ~AppProcess();

    // Starts the program and waits for its main window; the window's X id, or empty on failure. The
    // variables ("NAME=value") are added to its environment; a bare "NAME" takes one out of it.
    QString start(const QStringList& arguments = {}, const QStringList& variables = {});
    // A later start with its own arguments (links among them), which hands them to the running
    // program; returns its exit code and keeps what it printed in `output`.
    int startAgain(const QStringList& arguments, QString& output);
    // Quits as the desktop asks a program to (SIGTERM) and waits; true when it ended cleanly.
    bool quit();
    // Starts the widget host beside it, in the same home, with the given variables ("NAME=value") added to
    // its environment; false when it did not start. It ends with this.
    bool startWidgets(const QStringList& variables = {});
    // Ends the widget host as the desktop does at logout (SIGTERM); true when it ended cleanly.
    bool quitWidgets();
    // Waits for the program to end by itself; true when it ended cleanly within the time.
    bool waitForExit(int timeoutMs = 60000);
    bool isRunning() const { return process_.state() != QProcess::NotRunning; }

    QString window() const { return window_; }
    // Waits until the window is drawn and its motion is over; false when that never came.
    bool waitAtRest() const;
    QString workspaceFile() const;
    // The folder the program keeps its preferences under (XDG_CONFIG_HOME).
    QString configFolder() const { return home_.filePath(QStringLiteral("config")); }
    QString errors() const { return errors_; }
    // Where the program looks for its session bus; nothing listens there unless a journey starts a bus.
    QString busAddress() const;

private:
    QProcessEnvironment environment() const;

    QTemporaryDir home_;
    QProcess process_;
    QProcess widgets_;
    QString window_;
    QString errors_;
};

} // namespace vorlenk::journey
