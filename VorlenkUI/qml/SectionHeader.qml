// A section's header row: the group's name (a project group's opens its project) over a hairline; a
// secondary click asks for the section's menu (a project group's). Layout and bindings only.
import QtQuick
import QtQuick.Controls

Item {
    id: section
    required property var entry
    required property QtObject list

    objectName: "section-header"
    implicitHeight: entry.topInset + title.implicitHeight + 12
    Accessible.role: Accessible.Heading
    Accessible.name: entry.title

    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: section.list.openContextMenu(section.entry.id)
    }

    Label {
        id: title
        objectName: "section-title"
        y: section.entry.topInset + 8
        width: parent.width - (section.entry.loggedToggle !== "" ? 160 : 0)
        text: section.entry.title
        elide: Text.ElideRight
        maximumLineCount: 1
        font.pixelSize: 15
        font.bold: true
        opacity: section.entry.collapsed ? 0.55 : 1

        TapHandler {
            onTapped: section.list.openSection(section.entry.id)
        }
    }
    // The logged section shows or hides the project's logged tasks.
    ToolButton {
        objectName: "logged-tasks-toggle"
        visible: section.entry.loggedToggle !== ""
        anchors.right: parent.right
        anchors.verticalCenter: title.verticalCenter
        text: section.entry.loggedToggle
        font.pixelSize: section.list.compact ? 10 : 11
        opacity: 0.6
        onClicked: section.list.toggleLogged(section.entry.id)
        Accessible.name: text
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.1)
    }
}
