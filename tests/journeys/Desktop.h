#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

namespace vorlenk::journey {

// Real input on the journeys' display, sent the way a person's arrives (xdotool through the XTEST
// extension), and pictures of the whole screen.
class Desktop {
public:
    // Fails the calling test when xdotool is missing: a journey never passes without its input.
    static bool available(QString& error);

    // Keys in xdotool's names, one combination each ("ctrl+n", "Return", "Escape").
    static void key(const QStringList& combinations);
    static void key(const QString& combination) { key(QStringList{combination}); }
    // One combination held down as a hand holds a key it taps, `holdMs` from press to release: a
    // tap's release comes some 10 ms after its press, sooner than from any hand.
    static void press(const QString& combination, int holdMs = 120);
    // Text typed key by key, `delayMs` apart: 40 is a fast typist; an input tool or a keyboard macro
    // sends the keys all but at once.
    static void type(const QString& text, int delayMs = 40);
    static void click(QPoint at, int button = 1);
    // The pointer moved there, nothing pressed.
    static void point(QPoint at);
    static void drag(QPoint from, QPoint to);

    // The first visible top-level window of the given X class whose title holds `title`; waits for it.
    // A tray item's icon window of the class is not one.
    static QString windowOf(const QString& className, const QString& title = {}, int timeoutMs = 60000);
    // Every visible window of the given X class, tray icons among them, as they are now.
    static QStringList windowsOf(const QString& className);
    // The icon window of the class's tray item, once the tray shows it; waits for it.
    static QString trayIconOf(const QString& className, int timeoutMs = 60000);
    // Waits until the window is off the screen (closed, hidden or minimised); false when it stays.
    static bool waitHidden(const QString& window, int timeoutMs = 60000);
    // What a window manager does for the window's own buttons: minimise it, or give it the keyboard.
    static void minimize(const QString& window);
    static void activate(const QString& window);
    // What a hand dragging the window's corner does: the window takes that size in the screen's pixels.
    static void resize(const QString& window, QSize size);
    static QRect geometry(const QString& window);
    // Where the window stands on the screen with the decoration the window manager drew round it (title
    // bar and borders), in the screen's pixels: what a person sees of it and drags it by.
    static QRect frame(const QString& window);
    // What a hand dragging the window's title bar does: its frame's top left moves to `to`.
    static void move(const QString& window, QPoint to);
    // The whole screen, in its pixels.
    static QRect screen();
    // The window's property as the window manager reads it (xprop's line, "_NET_WM_STATE(ATOM) = …").
    static QString property(const QString& window, const QString& name);
    // Whether X shows the window (xwininfo's map state is IsViewable): false once it is unmapped.
    static bool isViewable(const QString& window);
    // Gives the window the keyboard: without a window manager, X gives keys to the window under the
    // pointer, so the pointer moves over it first.
    static void focus(const QString& window);

    // Waits until the area shows something and then stays the same over several looks: drawn, with
    // its motion over (a caret's blink does not hold it up for long). False when that never came.
    static bool waitAtRest(const QRect& area, int timeoutMs = 60000);
    // The same, and the program's process sleeps at each of those looks: a program that waits for the
    // processor or the disk has not yet drawn what it was sent, however still its window looks.
    static bool waitAtRest(const QRect& area, qint64 program, int timeoutMs = 60000);
    // Whether no thread of the process runs or waits to run, nor waits on the disk.
    static bool isAsleep(qint64 program);

    // The whole screen as a PNG in the build tree's screens/journeys/; returns the file written.
    static QString picture(const QString& name);

private:
    static bool isTrayIcon(const QRect& rect);
    static QString run(const QStringList& arguments, int timeoutMs = 30000);
};

} // namespace vorlenk::journey
