// A project inside a task list: its progress ring, its name on one line and its start date; a click
// anywhere opens the project. Layout and bindings only.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.TaskRow

Item {
    id: project
    required property var entry

    objectName: "project-row"
    implicitHeight: Math.max(entry.ringSize, name.implicitHeight) + 2 * entry.verticalPadding + 8
    Accessible.role: Accessible.Link
    Accessible.name: entry.title

    RowLayout {
        anchors.fill: parent
        anchors.topMargin: project.entry.verticalPadding + 4
        anchors.bottomMargin: project.entry.verticalPadding + 4
        spacing: project.entry.spacing

        ProjectRing {
            Layout.preferredWidth: project.entry.ringSize
            Layout.preferredHeight: project.entry.ringSize
            completion: project.entry.completion
            completed: project.entry.completed
            ink: palette.highlight
            dark: palette.window.hslLightness < 0.5
        }
        Label {
            id: name
            objectName: "project-title"
            Layout.fillWidth: true
            text: project.entry.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            font.family: project.entry.titleFamily
            font.pixelSize: project.entry.titleSize
        }
        Label {
            objectName: "badge-defer"
            textFormat: Text.PlainText
            visible: project.entry.startText !== ""
            text: project.entry.startText
            font.pixelSize: 11
            opacity: 0.55
        }
    }
}
