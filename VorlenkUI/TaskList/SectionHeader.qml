// A section's header row, by what the section is: a project group's progress ring, name (opens the
// project), open-task badge and collapse chevron; an area group's name (opens the area); a status
// group's list glyph and title; a plain title for date, "Due" and "Overdue" sections; the logged tasks'
// show or hide toggle. A secondary click asks for the section's menu (a project group's). Layout and
// bindings only: every text, size and state comes from the header's model.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.Design
import Vorlenk.TaskList
import Vorlenk.TaskRow

Item {
    id: section
    required property var entry
    required property TaskListViewModel list
    readonly property var group: entry.group
    readonly property string kind: group ? group.kind : "none"

    objectName: group && group.identifier !== "" ? group.identifier : "section-header"
    implicitHeight: entry.topInset + content.implicitHeight + (kind === "project" || kind === "area" ? 0 : 12)
    Accessible.role: Accessible.Heading
    Accessible.name: entry.title

    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: section.list.openContextMenu(section.entry.id)
    }

    Loader {
        id: content
        y: section.entry.topInset + (section.kind === "project" || section.kind === "area" ? 0 : 8)
        width: parent.width
        sourceComponent: section.kind === "project" ? projectHeader
                       : section.kind === "area" ? areaHeader
                       : section.kind === "status" ? statusTitle
                       : section.kind === "logged" ? loggedToggle
                       : section.kind === "title" ? plainTitle : null
    }

    // The header's content is one of these components, which the Loader makes: a Loader of Qt 6.4 cannot
    // make a bound component, and the linter of Qt 6.4 sees the ids around a component only in bound
    // ones.
    // qmllint disable unqualified
    Component {
        id: projectHeader
        RowLayout {
            spacing: 8
            height: implicitHeight
            ProjectRing {
                Layout.topMargin: section.group.topPadding
                Layout.bottomMargin: section.group.bottomPadding
                Layout.preferredWidth: section.group.ringSize
                Layout.preferredHeight: section.group.ringSize
                completion: section.group.ringCompletion
                completed: section.group.projectCompleted
                ink: palette.highlight
                dark: palette.window.hslLightness < 0.5
            }
            AbstractButton {
                objectName: "group-name"
                Layout.topMargin: section.group.topPadding
                Layout.bottomMargin: section.group.bottomPadding
                Layout.fillWidth: false
                Layout.maximumWidth: section.width * 0.7
                text: section.group.title
                Accessible.role: Accessible.Button
                Accessible.name: text
                contentItem: Label {
                    text: section.group.title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.pixelSize: section.group.nameSize
                    font.weight: Font.DemiBold
                    font.capitalization: Font.MixedCase
                }
                background: null
                onClicked: section.list.gestures.openSection(section.entry.id)
            }
            Rectangle {
                objectName: "group-open-count"
                visible: section.group.hasBadge
                Layout.topMargin: section.group.topPadding
                Layout.bottomMargin: section.group.bottomPadding
                implicitWidth: badgeText.implicitWidth + 10
                implicitHeight: badgeText.implicitHeight + 2
                radius: 4
                color: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.1 * 0.6)
                Accessible.role: Accessible.StaticText
                Accessible.name: section.group.badgeLabel
                Label {
                    id: badgeText
                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    text: section.group.badgeText
                    font.pixelSize: section.group.badgeSize
                    color: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.6)
                }
            }
            AbstractButton {
                objectName: "group-toggle"
                Layout.topMargin: section.group.topPadding
                Layout.bottomMargin: section.group.bottomPadding
                implicitWidth: 18
                implicitHeight: 18
                Accessible.role: Accessible.Button
                Accessible.name: section.group.chevronLabel
                contentItem: SymbolIcon {
                    name: "chevron.right"
                    size: 11
                    rotation: section.group.chevronRotation
                    color: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.3)
                }
                background: null
                onClicked: section.list.gestures.toggleGroup(section.entry.id)
            }
            Item { Layout.fillWidth: true }
        }
    }

    Component {
        id: areaHeader
        AbstractButton {
            objectName: "group-name"
            topPadding: section.group.topPadding
            bottomPadding: section.group.bottomPadding
            text: section.group.title
            Accessible.role: Accessible.Button
            Accessible.name: text
            contentItem: Label {
                text: section.group.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: section.group.nameSize
                font.bold: true
                font.letterSpacing: -0.2
                font.capitalization: Font.MixedCase
            }
            background: null
            onClicked: section.list.gestures.openSection(section.entry.id)
        }
    }

    Component {
        id: statusTitle
        RowLayout {
            spacing: 6
            PaintedIcon {
                Layout.preferredWidth: 13
                Layout.preferredHeight: 13
                glyph: section.group.glyph
                ink: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.6)
                Accessible.ignored: true
            }
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: section.group.title
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: 15
                font.bold: true
            }
        }
    }

    Component {
        id: plainTitle
        Label {
            objectName: "section-title"
            textFormat: Text.PlainText
            text: section.group.title
            elide: Text.ElideRight
            maximumLineCount: 1
            font.pixelSize: 15
            font.bold: true
        }
    }

    // The logged section shows or hides the project's logged tasks.
    Component {
        id: loggedToggle
        Item {
            implicitHeight: toggle.implicitHeight
            ToolButton {
                id: toggle
                objectName: "logged-tasks-toggle"
                text: section.entry.loggedToggle
                font.pixelSize: section.entry.loggedToggleFontSize
                opacity: 0.6
                onClicked: section.list.gestures.toggleLogged(section.entry.id)
                Accessible.name: text
            }
        }
    }
    // qmllint enable unqualified

    Rectangle {
        visible: section.kind === "title" || section.kind === "status"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.1)
    }
}
