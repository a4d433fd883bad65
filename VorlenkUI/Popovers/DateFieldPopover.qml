// The date popover's body: the defer presets (when the content offers them), the typed field with its
// unreadable-date message and its suggested days, the month calendar and Clear, and the Someday toggle
// at the foot. Typing starts at once. Layout and bindings only; the content decides what every control
// writes and when the popover closes.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.Design
import Vorlenk.Popovers

ColumnLayout {
    id: root
    required property DateFieldContent content
    objectName: content.identifier
    spacing: 6

    Accessible.role: Accessible.Pane
    Accessible.name: content.fieldLabel

    component Hairline: Rectangle {
        Layout.fillWidth: true
        implicitHeight: 1
        color: palette.windowText
        opacity: 0.12
    }
    component FlatRow: AbstractButton {
        id: flat
        property string symbol
        property bool centred: false
        Layout.fillWidth: true
        implicitHeight: 28
        focusPolicy: Qt.TabFocus
        Accessible.role: Accessible.Button
        Accessible.name: text
        background: Rectangle {
            radius: 6
            color: flat.hovered ? Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.08)
                                : "transparent"
        }
        contentItem: RowLayout {
            spacing: 6
            Item { Layout.fillWidth: flat.centred }
            SymbolIcon {
                Layout.leftMargin: flat.centred ? 0 : 6
                name: flat.symbol
                size: 16
                color: palette.windowText
                opacity: 0.6
            }
            Label { textFormat: Text.PlainText; text: flat.text }
            Item { Layout.fillWidth: true }
        }
    }

    FlatRow {
        objectName: "preset-today"
        visible: root.content.hasPresets
        symbol: "star"
        text: root.content.todayTitle
        onClicked: root.content.applyPreset("today")
    }
    Hairline { visible: root.content.hasPresets }
    GridLayout {
        id: tiles
        Layout.fillWidth: true
        visible: root.content.hasPresets
        // Equal columns, each as wide as the widest title with its padding: fewer a row where a row of
        // all of them would squeeze their titles together.
        columns: PickerSurfaceInk.tileColumns(root.content.presetTitles, root.width)
        columnSpacing: PickerSurfaceInk.tileSpacing
        rowSpacing: PickerSurfaceInk.tileSpacing
        Repeater {
            model: root.content.presetTiles
            delegate: AbstractButton {
                id: tile
                required property var modelData
                objectName: modelData.identifier
                Layout.fillWidth: true
                Layout.minimumWidth: implicitWidth
                Layout.preferredWidth: 1
                implicitHeight: 48
                leftPadding: PickerSurfaceInk.paddingH(PickerSurfaceInk.Tile)
                rightPadding: PickerSurfaceInk.paddingH(PickerSurfaceInk.Tile)
                text: modelData.title
                focusPolicy: Qt.TabFocus
                Accessible.role: Accessible.Button
                Accessible.name: text
                onClicked: root.content.applyPreset(modelData.preset)
                background: Rectangle {
                    radius: 6
                    color: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b,
                                   tile.hovered ? 0.12 : 0.05)
                }
                contentItem: ColumnLayout {
                    spacing: 2
                    SymbolIcon {
                        Layout.alignment: Qt.AlignHCenter
                        name: tile.modelData.symbol
                        size: 16
                        color: palette.windowText
                        opacity: 0.7
                    }
                    Label {
                        textFormat: Text.PlainText
                        Layout.alignment: Qt.AlignHCenter
                        Layout.maximumWidth: tile.availableWidth
                        text: tile.text
                        font: PickerSurfaceInk.tileTitleFont
                        elide: Text.ElideRight
                    }
                }
            }
        }
    }
    Hairline { visible: root.content.hasPresets }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 4
        TextField {
            id: field
            objectName: "date-field"
            Layout.fillWidth: true
            focus: true
            placeholderText: root.content.placeholder
            text: root.content.field.text
            onTextEdited: root.content.field.text = text
            leftPadding: 8
            rightPadding: 8
            topPadding: 5
            bottomPadding: 5
            background: Rectangle {
                radius: 6
                color: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.08)
            }
            Accessible.name: root.content.fieldLabel
            Keys.onUpPressed: (event) => { root.content.field.moveHighlight(-1); event.accepted = true }
            Keys.onDownPressed: (event) => { root.content.field.moveHighlight(1); event.accepted = true }
            Keys.onReturnPressed: (event) => { root.content.submit(); event.accepted = true }
            Keys.onEnterPressed: (event) => { root.content.submit(); event.accepted = true }
            Component.onCompleted: forceActiveFocus()
        }
        Label {
            objectName: "date-invalid"
            textFormat: Text.PlainText
            visible: root.content.field.isUnreadable
            text: root.content.invalidText
            color: "#d93025"
            font.pixelSize: Chrome.footnote.pixelSize
        }
    }

    // A column, not a layout: the rows change with every key and go when the popover closes, and a
    // layout keeps what a repeater let go while hidden and lays it out again at the next opening.
    Column {
        id: suggestionColumn
        Layout.fillWidth: true
        spacing: 2
        visible: suggestions.count > 0
        Repeater {
            id: suggestions
            model: root.content.field.suggestionRows
            delegate: AbstractButton {
                id: suggestion
                required property var modelData
                required property int index
                objectName: "date-suggestion"
                width: suggestionColumn.width
                implicitHeight: label.implicitHeight + 8
                focusPolicy: Qt.NoFocus
                Accessible.role: Accessible.Button
                Accessible.name: modelData.label
                onClicked: root.content.pickSuggestion(index)
                background: Rectangle {
                    radius: 6
                    color: suggestion.index === root.content.field.highlighted
                           ? Qt.rgba(palette.highlight.r, palette.highlight.g, palette.highlight.b, 0.85)
                           : "transparent"
                }
                // The ids inside make this content built at once rather than deferred, as it always was.
                // qmllint disable deferred-property-id
                contentItem: RowLayout {
                    Label {
                        id: label
                        textFormat: Text.PlainText
                        Layout.leftMargin: 8
                        text: suggestion.modelData.label
                    }
                    Item { Layout.fillWidth: true }
                    Label {
                        textFormat: Text.PlainText
                        Layout.rightMargin: 8
                        text: suggestion.modelData.description
                        font.pixelSize: Chrome.footnote.pixelSize
                        opacity: 0.6
                    }
                }
                // qmllint enable deferred-property-id
            }
        }
    }

    SurfaceCalendar {
        Layout.fillWidth: true
        model: root.content.calendar
    }

    RowLayout {
        Layout.fillWidth: true
        Button {
            objectName: "date-clear"
            text: root.content.clearTitle
            flat: true
            Accessible.name: text
            onClicked: root.content.clear()
        }
        Item { Layout.fillWidth: true }
    }

    Hairline { visible: root.content.hasPresets }
    FlatRow {
        objectName: "preset-someday-toggle"
        visible: root.content.hasPresets
        centred: true
        symbol: root.content.somedaySymbol
        text: root.content.somedayTitle
        onClicked: root.content.toggleSomeday()
    }
}
