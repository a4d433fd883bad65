// What a popover holds when the window may be too small for it: its item at the item's own size,
// scrolled up and down while the popover is cut to the window, and scrolled to the control that takes
// the keyboard. Layout and bindings only; the offsets come from Chrome.
import QtQuick
import QtQuick.Controls
import Vorlenk.Design

Flickable {
    id: scroll
    objectName: "picker-scroll"
    readonly property bool cut: contentHeight > height

    // The one item it holds, measured by its own size: the content item's childrenRect would follow the
    // content height it sets, a binding loop.
    readonly property Item held: contentItem.children.length > 0 ? contentItem.children[0] : null
    implicitWidth: held ? held.width : 0
    implicitHeight: held ? held.height : 0
    contentWidth: width
    contentHeight: held ? held.height : 0
    clip: cut
    interactive: cut
    boundsBehavior: Flickable.StopAtBounds
    ScrollIndicator.vertical: ScrollIndicator {}
    readonly property DesktopWheel wheel: DesktopWheel { target: scroll }

    function holds(item: Item): bool {
        for (let it = item; it; it = it.parent)
            if (it === scroll.contentItem)
                return true
        return false
    }
    Connections {
        target: scroll.cut ? scroll.Window.window : null
        function onActiveFocusItemChanged() {
            const item = scroll.Window.window.activeFocusItem
            if (!item || !scroll.holds(item))
                return
            const span = item.mapToItem(scroll.contentItem, 0, 0, item.width, item.height)
            scroll.contentY = Chrome.revealedOffset(scroll.contentY, scroll.height, scroll.contentHeight,
                                                    span.y, span.y + span.height)
        }
    }
}
