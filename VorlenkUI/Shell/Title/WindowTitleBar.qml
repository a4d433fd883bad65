// The page's title bar at the leading end of the toolbar: its mark (symbol or project ring), its title
// (a rename field where the page renames) and its accessory. Layout and bindings only; every text, size
// and rule comes from the title bar model.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.Design
import Vorlenk.Shell
import Vorlenk.Sidebar

Item {
    id: bar
    required property WindowTitleBarModel model
    readonly property EditableWindowTitle editor: model.editor
    readonly property color secondaryInk: Chrome.secondary

    objectName: model.identifier
    implicitWidth: Math.ceil(row.implicitWidth) + model.leadingPadding + model.trailingPadding + 1
    implicitHeight: row.implicitHeight + 2 * model.verticalPadding
    Accessible.role: Accessible.Grouping
    Accessible.name: model.title

    function openSlotMenu(under) {
        slotMenu.wanted = true
        const menu = slotMenu.item as SidebarMenu
        menu.entries = bar.model.slotMenuEntries()
        menu.rebuild()
        menu.popup(under, 0, under.height)
    }
    TapHandler {
        acceptedButtons: Qt.RightButton
        enabled: bar.model.slotMenu
        onTapped: bar.openSlotMenu(slotButton)
    }
    // Made the first time it opens: most pages have no such menu, and a start opens none.
    KeptLoader {
        id: slotMenu
        view: ViewAddresses.address("sidebarMenu")
        initial: ({ parent: bar, objectName: "view-title-slot-menu-items" })
        onLoaded: (item as SidebarMenu).chosen.connect((command) => bar.model.runSlotMenu(command))
    }

    RowLayout {
        id: row
        x: bar.model.leadingPadding
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, bar.width - bar.model.leadingPadding - bar.model.trailingPadding)
        spacing: bar.model.spacing

        PaintedIcon {
            objectName: "view-title-mark"
            Layout.preferredWidth: bar.model.markFrame
            Layout.preferredHeight: bar.model.markFrame
            Layout.alignment: Qt.AlignVCenter
            visible: bar.model.ring || bar.model.glyph !== ""
            glyph: bar.model.glyph
            semibold: true
            ring: bar.model.ring
            ringSize: bar.model.markRing
            fraction: bar.model.ringCompletion
            completed: bar.model.ringCompleted
            ink: bar.model.tinted ? bar.model.tint : bar.secondaryInk
            dark: palette.window.hslLightness < 0.5
        }

        Label {
            objectName: "view-title-text"
            Layout.alignment: Qt.AlignVCenter
            Layout.fillWidth: true
            // Whole points: a width rounded below the text's own would cut its last letter off.
            Layout.maximumWidth: Math.ceil(implicitWidth) + 1
            visible: bar.editor === null
            text: bar.model.title
            textFormat: Text.PlainText
            maximumLineCount: 1
            elide: Text.ElideRight
            font.pixelSize: bar.model.fontSize
            font.bold: true
            color: palette.windowText
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        // The rename field sizes itself to what it holds and gives way when the bar is narrower; Return
        // or leaving it commits. Its size never reads the row's width: the row's own size comes from it.
        TextField {
            id: field
            objectName: "project-name-field"
            Layout.alignment: Qt.AlignVCenter
            Layout.fillWidth: true
            Layout.preferredWidth: Math.ceil(contentWidth) + leftPadding + rightPadding + 2
            Layout.maximumWidth: Layout.preferredWidth
            visible: bar.editor !== null
            text: bar.editor ? bar.editor.text : ""
            padding: 0
            font.pixelSize: bar.model.fontSize
            font.bold: true
            color: palette.windowText
            background: null
            Accessible.name: bar.model.title
            onTextEdited: bar.editor.text = text
            onAccepted: bar.editor.submit()
            onActiveFocusChanged: if (bar.editor) bar.editor.setFocused(activeFocus)
        }

        // Today's and a plan's title open the Today slot menu here, by click or by Space. The button is
        // made the first time a page offers the menu: hidden, it would still measure its title's face,
        // which nothing else on a start's first frame draws.
        KeptLoader {
            id: slotButton
            Layout.alignment: Qt.AlignVCenter
            visible: bar.model.slotMenu
            wanted: visible
            view: ViewAddresses.address("titleSlotButton")
            initial: ({ model: bar.model })
            onLoaded: (item as AbstractButton).clicked.connect(() => bar.openSlotMenu(slotButton))
        }

        Loader {
            Layout.alignment: Qt.AlignVCenter
            active: bar.model.hasAccessory
            source: bar.model.accessory
        }
    }
}
