#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <optional>

namespace vorlenk {

// Which window system a program can reach, read from its environment before the application object
// exists: Qt aborts the process when the platform it tries cannot connect, so a program that shows
// windows asks here first. A Wayland compositor that answers is used natively, with X11 as Qt's fallback;
// an X server alone is used through X11. A platform the user chose (QT_QPA_PLATFORM, "-platform") is
// left to Qt, unless QT_QPA_PLATFORM names only Wayland and X11 and neither answers. Pure apart from
// probing the display sockets.
struct GraphicalSession {
    // The platform to ask Qt for (QT_QPA_PLATFORM's form); empty when Qt's own choice stands.
    QString platform;
    // Why no window can be shown; empty when one can.
    QString problem;

    bool isAvailable() const { return problem.isEmpty(); }

    // `chosenByArguments` says a "-platform" argument names the platform.
    static GraphicalSession probe(const QProcessEnvironment& environment, bool chosenByArguments = false);
    // Whether a Wayland compositor accepts connections on the WAYLAND_DISPLAY of `environment`.
    static bool waylandAnswers(const QProcessEnvironment& environment);
    // Whether an X server accepts connections on the DISPLAY of `environment`; a display on another host
    // is taken to answer, as only connecting to it could tell.
    static bool x11Answers(const QProcessEnvironment& environment);

    // Applies `platform` to this process, for the application object made next.
    void apply() const;
};

} // namespace vorlenk
