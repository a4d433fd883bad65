#!/usr/bin/python3
"""Reads a running program's windows as a screen reader does, over the AT-SPI bus.

  accessible_walk.py enable
      Turns the desktop's screen reader flag on (org.a11y.Status), which starts the AT-SPI bus, and
      prints that bus's address.
  accessible_walk.py focused APP [--until TEXT]
      Waits until a node of APP holds the keyboard (one whose "role<TAB>name" starts with TEXT, when
      given) and prints it as "role<TAB>name": the deepest of the focused nodes, as the scopes that
      lead to it read as focused too. Fails printing the last one seen when that never came.
  accessible_walk.py unnamed APP
      Prints every shown interactive node of APP that has no name, every node the keyboard's way
      passes through (a focused scope: a dialog, a tab list, a sidebar's list) that has none, and
      every node named by an identifier ("forecast-sidebar") instead of words, one
      "role<TAB>name<TAB>path" a line.
  accessible_walk.py node APP ROLE NAME
      Prints the states of the first shown node of APP with that role and name, one a line; nothing
      when the tree holds none.
  accessible_walk.py extents APP ROLE NAME
      Waits until a shown node of APP with that role and name is on the screen and prints where, as
      "x y width height" in the screen's pixels; the first such node in the tree's order. A NAME
      ending in "*" matches every name that starts with what comes before it (a row whose name
      carries a time, "Water the plants, Trashed now"). Fails printing "not found" and the names the
      tree gives nodes of that role when none comes.
  accessible_walk.py menu APP TITLE
      Waits until a popup menu of APP titled TITLE is shown and prints its entries in order, one
      "role<TAB>name<TAB>enabled|disabled" a line (separators as "separator<TAB><TAB>disabled"; a name
      carries its shortcut after a tab, as the menu draws it),
      after a line "x y width height" telling where the menu is on the screen.
  accessible_walk.py menubar APP
      Waits until APP shows its menu bar and prints its titles in order, one a line, without the
      marks of their access keys.
  accessible_walk.py listen APP
      Hears what a screen reader hears of APP as it happens: prints "ready" once it listens, then one
      line for each node of APP that takes the keyboard ("focus") and each of its windows that becomes
      active ("window"), "what<TAB>role<TAB>name<TAB>scopes", where scopes are the roles and names of
      the node's ancestors up to its window, nearest first, "role:name" each joined by " < ": the
      dialog or popover a reader names before the control. Runs until it is ended.
  accessible_walk.py tree APP
      Prints every shown node of APP, "path<TAB>role<TAB>name<TAB>x y width height" a line: the roles
      and names a journey can find (run it beside a program started by hand).

Waits for the program give up after two minutes: a busy machine may take long, a missing node never comes.
"""

import re
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

import pyatspi  # noqa: E402

PATIENCE = 120
IDENTIFIER = re.compile(r"[a-z0-9]+(-[a-z0-9]+)+")

# The roles a person acts on: each needs a name a screen reader can say.
INTERACTIVE = {
    pyatspi.ROLE_PUSH_BUTTON,
    pyatspi.ROLE_TOGGLE_BUTTON,
    pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_COMBO_BOX,
    pyatspi.ROLE_TEXT,
    pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_PASSWORD_TEXT,
    pyatspi.ROLE_SPIN_BUTTON,
    pyatspi.ROLE_SLIDER,
    pyatspi.ROLE_MENU_ITEM,
    pyatspi.ROLE_CHECK_MENU_ITEM,
    pyatspi.ROLE_RADIO_MENU_ITEM,
    pyatspi.ROLE_PAGE_TAB,
    pyatspi.ROLE_LIST_ITEM,
    pyatspi.ROLE_LINK,
    pyatspi.ROLE_LIST,
}


def enable():
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                  GLib.Variant("(ssv)", ("org.a11y.Status", "ScreenReaderEnabled", GLib.Variant("b", True))),
                  None, Gio.DBusCallFlags.NONE, -1, None)
    reply = bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                          GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, -1, None)
    print(reply.unpack()[0])


def application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and app.name == name:
            return app
    return None


def walk(node, path=()):
    """Every shown node under `node` with its path of roles, depth first."""
    try:
        count = node.childCount
    except Exception:
        return
    for index in range(count):
        try:
            child = node.getChildAtIndex(index)
        except Exception:
            continue
        if child is None:
            continue
        try:
            states = child.getState()
        except Exception:
            continue
        if not states.contains(pyatspi.STATE_SHOWING) and child.getRole() != pyatspi.ROLE_FRAME:
            continue
        step = path + ("%s[%d]" % (child.getRoleName(), index),)
        yield child, step, states
        yield from walk(child, step)


def describe(node):
    return "%s\t%s" % (node.getRoleName(), node.name or "")


def waited(find):
    deadline = time.monotonic() + PATIENCE
    while True:
        found = find()
        if found is not None or time.monotonic() > deadline:
            return found
        # The tree is read again after the program had a moment to answer its bus.
        GLib.MainContext.default().iteration(False)
        time.sleep(0.05)


def focused(app_name, until=None):
    seen = [None]

    def find():
        app = application(app_name)
        if app is None:
            return None
        # Every scope around the keyboard's holder reads as focused too: the holder is the deepest.
        deepest = None
        for node, path, states in walk(app):
            if states.contains(pyatspi.STATE_FOCUSED) and (deepest is None or len(path) > deepest[1]):
                deepest = (node, len(path))
        if deepest is None:
            return None
        seen[0] = describe(deepest[0])
        return seen[0] if until is None or seen[0].startswith(until) else None

    found = waited(find)
    print(found if found is not None else seen[0] or "")
    if found is None:
        sys.exit(1)


def unnamed(app_name):
    app = waited(lambda: application(app_name))
    if app is None:
        sys.exit("no application %s on the bus" % app_name)
    for node, path, states in walk(app):
        name = (node.name or "").strip()
        # A screen reader says the scopes the keyboard enters on its way to a control as well.
        heard = node.getRole() in INTERACTIVE or states.contains(pyatspi.STATE_FOCUSED)
        # A name that is an identifier ("forecast-sidebar") is no word a person hears either.
        if (heard and not name) or IDENTIFIER.fullmatch(name):
            print("%s\t%s\t%s" % (node.getRoleName(), name, "/".join(path)))


def node_states(app_name, role_name, name):
    app = waited(lambda: application(app_name))
    if app is None:
        sys.exit("no application %s on the bus" % app_name)
    for node, _, states in walk(app):
        if node.getRoleName() == role_name and node.name == name:
            for state in states.getStates():
                print(pyatspi.stateToString(state))
            return


def screen_extents(node):
    try:
        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    except Exception:
        return None
    return (box.x, box.y, box.width, box.height)


def extents(app_name, role_name, name):
    names = set()

    def matches(found):
        return found.startswith(name[:-1]) if name.endswith("*") else found == name

    def find():
        app = application(app_name)
        if app is None:
            return None
        names.clear()
        for node, _, _ in walk(app):
            if node.getRoleName() != role_name:
                continue
            names.add(node.name or "")
            box = screen_extents(node) if matches(node.name or "") else None
            if box is not None and box[2] > 0 and box[3] > 0:
                return box
        return None

    found = waited(find)
    if found is None:
        print("not found: %s \"%s\" among %s" % (role_name, name, sorted(names)))
        sys.exit(1)
    print("%d %d %d %d" % found)


def menu_entries(app_name, title):
    menu_roles = (pyatspi.ROLE_MENU, pyatspi.ROLE_POPUP_MENU)

    def find():
        app = application(app_name)
        if app is None:
            return None
        for node, _, states in walk(app):
            if node.getRole() in menu_roles and node.name == title and states.contains(pyatspi.STATE_VISIBLE):
                return node
        return None

    menu = waited(find)
    if menu is None:
        sys.exit("no menu %s shown" % title)
    box = screen_extents(menu) or (0, 0, 0, 0)
    print("%d %d %d %d" % box)
    for index in range(menu.childCount):
        entry = menu.getChildAtIndex(index)
        if entry is None:
            continue
        enabled = entry.getState().contains(pyatspi.STATE_ENABLED)
        print("%s\t%s\t%s" % (entry.getRoleName(), entry.name or "", "enabled" if enabled else "disabled"))


def menu_bar(app_name):
    title_roles = (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_MENU_BAR)

    def titles_of(node):
        return [child for child, path, _ in walk(node) if len(path) == 1 and child.getRole() in title_roles]

    def find():
        app = application(app_name)
        if app is None:
            return None
        # The bar is the node whose own children are its titles.
        for node, _, _ in walk(app):
            titles = titles_of(node)
            if len(titles) > 1:
                return titles
        return None

    titles = waited(find)
    if titles is None:
        sys.exit("no menu bar shown")
    for node in titles:
        print((node.name or "").replace("&&", "\0").replace("&", "").replace("\0", "&"))


def tree(app_name):
    app = waited(lambda: application(app_name))
    if app is None:
        sys.exit("no application %s on the bus" % app_name)
    for node, path, _ in walk(app):
        box = screen_extents(node) or (0, 0, 0, 0)
        print("%s\t%s\t%s\t%d %d %d %d" % ("/".join(path), node.getRoleName(), node.name or "", *box))


def scopes(node):
    """The roles and names of the node's ancestors up to its window, nearest first."""
    found = []
    try:
        at = node.parent
        while at is not None and at.getRole() != pyatspi.ROLE_APPLICATION and len(found) < 64:
            found.append("%s:%s" % (at.getRoleName(), at.name or ""))
            at = at.parent
    except Exception:
        pass
    return " < ".join(found)


def listen(app_name):
    def heard(event):
        try:
            source = event.source
            if source is None or source.getApplication().name != app_name:
                return
            if event.type.startswith("object:property-change"):
                return
            if event.type.startswith("object:state-changed:focused"):
                if not event.detail1:
                    return
                what = "focus"
            else:
                what = "window"
            print("%s\t%s\t%s\t%s" % (what, source.getRoleName(), source.name or "", scopes(source)), flush=True)
        except Exception:
            return

    # A name that changes is heard as it changes, as a reader listens for it: the bindings keep the names
    # they read, and the program tells of a new one only to those that listen for it.
    pyatspi.Registry.registerEventListener(heard, "object:state-changed:focused", "window:activate",
                                           "object:property-change:accessible-name")
    print("ready", flush=True)
    pyatspi.Registry.start()


def main(arguments):
    if arguments[:1] == ["enable"]:
        enable()
    elif arguments[:1] == ["focused"] and len(arguments) in (2, 4):
        focused(arguments[1], arguments[3] if len(arguments) == 4 else None)
    elif arguments[:1] == ["unnamed"] and len(arguments) == 2:
        unnamed(arguments[1])
    elif arguments[:1] == ["node"] and len(arguments) == 4:
        node_states(arguments[1], arguments[2], arguments[3])
    elif arguments[:1] == ["extents"] and len(arguments) == 4:
        extents(arguments[1], arguments[2], arguments[3])
    elif arguments[:1] == ["menu"] and len(arguments) == 3:
        menu_entries(arguments[1], arguments[2])
    elif arguments[:1] == ["menubar"] and len(arguments) == 2:
        menu_bar(arguments[1])
    elif arguments[:1] == ["listen"] and len(arguments) == 2:
        listen(arguments[1])
    elif arguments[:1] == ["tree"] and len(arguments) == 2:
        tree(arguments[1])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
