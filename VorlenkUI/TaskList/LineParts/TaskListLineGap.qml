// The drop gap's box above or below a line: it fills the room and fades in; a gap that stands for
// nesting stays empty, and a gap by a row not yet measured is an accent line.
import QtQuick
import Vorlenk.Design
import Vorlenk.TaskList

Rectangle {
    id: gap
    required property TaskListLine line
    // Where the line's content stands: at the entry's inset, up to the line's trailing margin; by a
    // subtask whose drop lands at the top level (below the family's last subtask), at the parent's.
    readonly property bool landsOutside: line.session !== null && !line.session.landsAsSubtask
    readonly property real contentX: line.entry.leadingInset + (landsOutside ? 0 : line.entry.indent)
    objectName: "drop-gap-line"
    readonly property bool line2pt: line.gapEdge !== "" && line.contentHeight <= 0
    readonly property real indent: line.session !== null && line.session.gapIndents ? line.list.gapIndentWidth() : 0
    visible: line.gapEdge !== ""
    x: contentX + indent - (line2pt ? 4 : 6)
    width: line.width - 16 + (line2pt ? 4 : 6) - x
    y: line2pt ? (line.gapEdge === "top" ? 0 : line.height - 2)
               : (line.gapEdge === "top" ? 0 : line.contentHeight) - 1.5
    height: line2pt ? 2 : line.gapHeight + 3
    radius: line2pt ? 1 : 8
    opacity: line2pt || shownBox ? 1 : 0
    property bool shownBox: false
    readonly property bool wantsBox: visible && line.session !== null && line.session.gapShowsSpacer
    // The linter of Qt 6.4 takes Qt.callLater for a value, not a method.
    // qmllint disable
    onWantsBoxChanged: Qt.callLater(() => { gap.shownBox = gap.wantsBox })
    Component.onCompleted: if (wantsBox) Qt.callLater(() => { gap.shownBox = gap.wantsBox })
    // qmllint enable
    Behavior on opacity { NumberAnimation { duration: Interface.lift; easing.type: Easing.OutQuad } }
    color: line2pt ? palette.highlight
                   : Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.06)
    border.width: line2pt ? 0 : 1
    border.color: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.09)
    Accessible.ignored: true
}
