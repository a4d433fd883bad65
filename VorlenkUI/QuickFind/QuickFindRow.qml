// One line of the quick-find results: a section heading, or a hit with its glyph, title (struck through
// when done), context line and pill, highlighted while selected. A click on a hit opens it; a heading
// does nothing. Layout and bindings only.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.Design
import Vorlenk.QuickFind
import Vorlenk.RowParts

Item {
    id: line
    required property QuickFindPanelModel panel
    required property int index
    required property string itemId
    required property bool isHeader
    required property string title
    required property string subtitle
    required property string glyph
    required property bool struck
    required property string badge
    required property bool selected
    required property string accessibleName
    required property string identifier

    readonly property bool dark: palette.window.hslLightness < 0.5
    readonly property color secondaryInk: Qt.rgba(palette.windowText.r, palette.windowText.g,
                                                  palette.windowText.b, 0.6)

    objectName: identifier
    implicitHeight: isHeader ? heading.implicitHeight + 14 : hit.implicitHeight
    Accessible.role: isHeader ? Accessible.Heading : Accessible.ListItem
    Accessible.name: accessibleName
    Accessible.selectable: !isHeader
    Accessible.selected: selected
    // The highlighted result is what Return opens: the list's active descendant, while the search field
    // keeps the focus and the typing.
    readonly property bool highlighted: selected && panel !== null && panel.presented
    onHighlightedChanged: if (highlighted) ActiveDescendant.tell(ListView.view, line)
    Component.onCompleted: if (highlighted) ActiveDescendant.tell(ListView.view, line)

    Label {
        id: heading
        visible: line.isHeader
        x: 14
        y: 10
        width: parent.width - 28
        text: line.title
        textFormat: Text.PlainText
        font.pixelSize: 11
        font.weight: Font.DemiBold
        color: line.secondaryInk
        elide: Text.ElideRight
    }

    Rectangle {
        id: hit
        visible: !line.isHeader
        x: 6
        width: parent.width - 12
        implicitHeight: content.implicitHeight + 12
        height: implicitHeight
        radius: 6
        color: line.selected ? Qt.rgba(palette.highlight.r, palette.highlight.g, palette.highlight.b, 0.18)
                             : "transparent"

        RowLayout {
            id: content
            x: 14
            y: 6
            width: parent.width - 28
            spacing: 10

            PaintedIcon {
                Layout.preferredWidth: 18
                Layout.preferredHeight: 16
                glyph: line.glyph
                ink: line.selected ? palette.windowText : line.secondaryInk
                dark: line.dark
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 1

                Label {
                    Layout.fillWidth: true
                    text: line.title
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    font.strikeout: line.struck
                }
                RowCaption {
                    Layout.fillWidth: true
                    visible: line.subtitle !== ""
                    text: line.subtitle
                }
            }
            RowPill {
                objectName: "quick-find-pill"
                visible: line.badge !== ""
                text: line.badge
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        enabled: !line.isHeader
        onClicked: line.panel.activateRow(line.index)
    }
}
