#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <functional>
#include <optional>

namespace vorlenk {

// Which window system a program can reach, read from its environment before the application object
// exists: Qt aborts the process when the platform it tries cannot connect, so a program that shows
// windows asks here first. A Wayland compositor that answers is used natively, with X11 as Qt's fallback;
// an X server alone is used through X11. A platform the user chose (QT_QPA_PLATFORM, "-platform") is
// left to Qt, unless QT_QPA_PLATFORM names only Wayland and X11 and neither answers. A display answers
// when it speaks its protocol within a second (a compositor announcing wl_compositor, an X server its
// connection setup): a socket that never takes the connection, stays silent or answers nonsense is a
// display that does not answer, never one that holds the start. The X authority file is read only when it
// is a regular file of bounded size, without waiting; anything else is kept from Qt's X connection too, and
// an X server that then asks for a cookie is a display that refuses, named with the file. Pure apart from
// probing the displays and reading that file.
struct GraphicalSession {
    // The platform to ask Qt for (QT_QPA_PLATFORM's form); empty when Qt's own choice stands.
    QString platform;
    // Why no window can be shown; empty when one can.
    QString problem;
    // The input method module to ask Qt for (QT_IM_MODULE's form); empty when Qt's own choice stands. Qt's
    // Wayland input method needs a seat and crashes at the first text field without one (a headless,
    // kiosk or remote compositor), so there the plain compose module takes the keys.
    QString inputModule;
    // Whether the user's X authority file (XAUTHORITY, else ~/.Xauthority) is kept from Qt's X connection:
    // something that is not a regular file of at most 1 MB stands at its name (a FIFO, a device, a huge
    // file), which the X library would read whole and blocking, holding the start for good.
    bool withoutAuthority = false;

    bool isAvailable() const { return problem.isEmpty(); }

    // `chosenByArguments` says a "-platform" argument names the platform. Without Qt's Wayland platform
    // installed (`waylandPlatform`; it is only recommended) a compositor is used through X11 alone.
    static GraphicalSession probe(const QProcessEnvironment& environment, bool chosenByArguments = false);
    static GraphicalSession probe(const QProcessEnvironment& environment, bool chosenByArguments,
                                  bool waylandPlatform);
    // Whether Qt's Wayland platform plugin is in a folder Qt reads plugins from: those of QT_PLUGIN_PATH in
    // `environment`, and Qt's own.
    static bool waylandPlatformInstalled(const QProcessEnvironment& environment);
    // Whether a Wayland compositor on the WAYLAND_DISPLAY of `environment` answers with the globals Qt's
    // Wayland platform needs.
    static bool waylandAnswers(const QProcessEnvironment& environment);
    // Whether an X server answers the connection setup on the DISPLAY of `environment` (accepting it or
    // not); a display on another host is taken to answer, as only connecting to it could tell.
    static bool x11Answers(const QProcessEnvironment& environment);

    // Whether the Wayland compositor on the WAYLAND_DISPLAY of `environment` announces a seat (keyboard and
    // pointer); true when it cannot be asked, so that only a compositor known to have none changes anything.
    static bool waylandOffersSeat(const QProcessEnvironment& environment);

    // The platform alone, before the input method is looked at.
    static GraphicalSession probePlatform(const QProcessEnvironment& environment, bool chosenByArguments,
                                          bool waylandPlatform);

    // Applies `platform`, `inputModule` and `withoutAuthority` to this process, for the application object
    // made next.
    void apply() const;

private:
    static GraphicalSession choosePlatform(const QProcessEnvironment& environment, bool waylandPlatform,
                                           const std::function<bool()>& waylandAnswering);
};

} // namespace vorlenk
