// What a menu bar entry shows: the check column where its menu has one, the title, and the shortcut at
// the trailing edge. Plain texts placed by hand: the bar holds some hundred and fifty entries, all made
// with the window, and a layout of styled labels costs several times as much for each.
import QtQuick

Item {
    id: content
    property string title: ""
    property string shortcut: ""
    property bool checked: false
    // The menu has an entry that can be checked: every title starts after the check column, so that the
    // titles of the menu line up.
    property bool checkColumn: false
    property bool entryEnabled: true
    property font font
    property color ink

    readonly property real titleStart: checkColumn ? 30 : 0
    implicitWidth: titleStart + titleText.implicitWidth + 16 + shortcutText.implicitWidth
    implicitHeight: titleText.implicitHeight

    Text {
        width: 14
        anchors.verticalCenter: parent.verticalCenter
        visible: content.checkColumn
        text: content.checked ? "\u2713" : ""
        font: content.font
        color: content.ink
    }
    Text {
        id: titleText
        x: content.titleStart
        width: Math.max(0, content.width - x
                           - (shortcutText.implicitWidth > 0 ? shortcutText.implicitWidth + 16 : 0))
        anchors.verticalCenter: parent.verticalCenter
        text: content.title
        elide: Text.ElideRight
        font: content.font
        color: content.ink
        opacity: content.entryEnabled ? 1 : 0.4
    }
    Text {
        id: shortcutText
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: content.shortcut
        font: content.font
        color: content.ink
        opacity: content.entryEnabled ? 0.6 : 0.3
    }
}
