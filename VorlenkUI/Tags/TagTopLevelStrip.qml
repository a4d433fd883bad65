// The "Top Level" strip at the outline's foot. While a tag that has a parent is dragged it says "Top
// Level" and takes the drop as the top level, tinted while the pointer is on it; otherwise it is an
// empty row that assistive technology does not see. Layout and bindings only: its state and look come
// from the outline's drops and the sidebar model.
import QtQuick
import QtQuick.Controls
import Vorlenk.Design
import Vorlenk.Tags

Item {
    id: strip
    required property TagsSidebarModel sidebar
    property TagOutlineDrops drops: null
    readonly property bool active: strip.drops !== null && strip.drops.version >= 0 && strip.drops.rootActive
    readonly property bool targeted: strip.drops !== null && strip.drops.version >= 0
                                     && strip.drops.rootTargeted

    objectName: "tag-top-level"
    implicitHeight: strip.sidebar.topLevelHeight
    Accessible.role: Accessible.StaticText
    Accessible.name: strip.sidebar.topLevelTitle
    Accessible.ignored: !strip.active

    Rectangle {
        objectName: "tag-top-level-tint"
        anchors.fill: parent
        anchors.leftMargin: strip.sidebar.washInset
        anchors.rightMargin: strip.sidebar.washInset
        radius: strip.sidebar.washRadius
        color: strip.drops !== null && strip.drops.version >= 0
               ? strip.drops.rootBackground("strip", palette.highlight) : "transparent"
        Behavior on color { ColorAnimation { duration: Interface.quick } }
    }
    Label {
        objectName: "tag-top-level-text"
        textFormat: Text.PlainText
        anchors.centerIn: parent
        text: strip.sidebar.topLevelTitle
        font: strip.sidebar.topLevelFont
        color: strip.targeted ? Chrome.primary : Chrome.secondary
        opacity: strip.active ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: Interface.quick; easing.type: Easing.OutQuad } }
    }
    DropArea {
        objectName: "tag-top-level-target"
        anchors.fill: parent
        keys: strip.drops ? [strip.drops.tagType] : []
        onEntered: (drag) => { drag.accepted = strip.drops.enter("") }
        onExited: strip.drops.exit("")
        onDropped: (drop) => { drop.accepted = strip.drops.drop("") }
    }
}
