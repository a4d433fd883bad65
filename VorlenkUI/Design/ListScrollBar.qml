// The scroll bar of a list, sheet or sidebar, attached as its `ScrollBar.vertical`: shown whenever the
// list is longer than its view, and the wheel over the list moving it by the desktop's step rather than
// by a flick.
import QtQuick
import QtQuick.Controls
import Vorlenk.Design

ScrollBar {
    id: bar
    policy: bar.size < 1 ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
    // A bar attached to a Flickable stands in it.
    readonly property DesktopWheel wheel: DesktopWheel { target: bar.parent }
}
