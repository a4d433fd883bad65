#pragma once

#include <QObject>

namespace vorlenk {

// A popup menu of the widgets module holds the keyboard and the pointer while it is open: X11 sends it
// every key and the first click elsewhere by its grab, but a Wayland desktop may keep the keyboard with
// the window the menu opened from (weston does) and sends a click on the program's other windows to
// them. While such a menu is shown, the keys and presses that reach one of the program's Qt Quick windows
// are handed to the menu instead, as its grab would have sent them: the arrows walk it, Return chooses,
// Escape and a click elsewhere close it, and the window behind acts on none of them. Watches the whole
// application while it lives. Main thread only.
class PopupGrab : public QObject {
public:
    explicit PopupGrab(QObject* parent = nullptr);
    ~PopupGrab() override;
    PopupGrab(const PopupGrab&) = delete;
    PopupGrab& operator=(const PopupGrab&) = delete;

    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace vorlenk
