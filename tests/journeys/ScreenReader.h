#pragma once

#include "journeys/AppProcess.h"

#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace vorlenk::journey {

// What a screen reader hears of the program: a session bus started where the program looks for one,
// the desktop's screen reader flag turned on there (which starts the AT-SPI bus), and the program's
// accessible tree read over that bus by tests/journeys/accessible_walk.py. Start it before the program.
class ScreenReader {
public:
    explicit ScreenReader(const AppProcess& app);
    // The same for a program started by hand, which looks for its session bus at `busAddress`
    // ("unix:path=HOME/run/bus": the bus's programs keep their sockets in that runtime folder).
    explicit ScreenReader(const QString& busAddress);
    ~ScreenReader();
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;

    // Empty when the bus and the reader are up, else why not (a missing package, a bus that did not
    // start).
    const QString& error() const { return error_; }

    // The node that holds the keyboard, as "role<TAB>name", once one does that starts with `until`
    // (any, when empty); the last one seen when that never came, empty when none ever held it.
    QString focused(const QString& until = {}) const;
    // The shown interactive nodes without a name, "role<TAB>path" each.
    QStringList unnamed() const;
    // The states of the first shown node with the role and name ("enabled", "sensitive", …), as the tree
    // stands; empty when it holds none.
    QStringList states(const QString& role, const QString& name) const;
    // Where the first shown node with the role ("push button", "menu item", …) and name is on the
    // screen, once it is there; an empty rectangle when it never came, with why in `missing`. A name
    // ending in "*" is the start of the name (a row's name that carries a time after its title).
    QRect extents(const QString& role, const QString& name, QString* missing = nullptr) const;
    // The titles of the menu bar, in order; empty when no bar came.
    QStringList menuBar() const;
    // The entries of the shown popup menu with that title, "role<TAB>name<TAB>enabled|disabled" each in
    // order, after a first line "x y width height" with where the menu is on the screen; empty when no
    // such menu came.
    QStringList menu(const QString& title) const;
    // A click in the middle of the node with the role and name, found as `extents` finds it, as a person
    // clicks what they read on the screen: a control that moved is clicked where it now is, and one that
    // is not there fails as not found instead of the click landing on something else.
    ::testing::AssertionResult click(const QString& role, const QString& name, int button = 1) const;

    // Starts hearing what the program tells a screen reader as it happens (see `heard`); false when the
    // listener did not start. Start it once the program is up.
    bool listen();
    // The first thing heard since the last call that starts with `what` ("focus", "window") and holds
    // every one of `parts` (a role and name, "push button\tCancel", a scope, "dialog:Delete Tag?"), as
    // "what<TAB>role<TAB>name<TAB>scopes", scopes the node's ancestors nearest first, "role:name" each
    // joined by " < "; waits for it up to `timeoutMs`. Empty when it never came. What came before it is
    // passed over; `seen` holds it (all that was heard instead when it never came).
    QString heard(const QString& what, const QStringList& parts, QStringList* seen = nullptr,
                  int timeoutMs = 60000);

private:
    QString walk(const QStringList& arguments, bool& ok) const;

    QProcess bus_;
    QProcess listener_;
    QStringList unread_;
    QString address_;
    QString accessibilityBus_;
    QString error_;
};

} // namespace vorlenk::journey
