// The column of the Logbook and Trash pages: their list keeps to at most its column width at the
// window's leading side under a hairline band that closes the title bar above it, and holds the
// content column's keyboard focus: it reports when the list has the keyboard and hands the keyboard
// to the list when the window moves it here.
import QtQuick
import Vorlenk.Design

Item {
    id: chrome
    required property real columnWidth
    default property alias content: column.data
    // The item the column's keyboard goes to, and the page's record of the focused column.
    property Item focusTarget: null
    property bool keyboardFocused: false
    signal keyboardFocusReported(bool focused)

    Rectangle {
        objectName: "archive-title-band"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 1
        color: ChromeMaterial.edge(palette.windowText)
    }
    Item {
        id: column
        objectName: "archive-column"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: Math.min(chrome.width, chrome.columnWidth)
    }
    Connections {
        target: chrome.focusTarget
        function onActiveFocusChanged() {
            chrome.keyboardFocusReported(chrome.focusTarget.activeFocus)
        }
    }
    onKeyboardFocusedChanged: {
        if (keyboardFocused && focusTarget !== null && !focusTarget.activeFocus && chrome.visible)
            focusTarget.forceActiveFocus()
    }
}
