// The borderless button of bars and headers: only its label in its role's ink at rest, a faint rounded
// wash under the pointer and when pressed, an accent wash when on, dimmed when disabled. As a pull-down
// its title is followed by a small chevron and it never shortens its title. A bar short of room gives
// its title a narrower room (`titleRoom`), cut with an ellipsis, or none, which leaves the glyph alone.
// Looks come from Chrome.flat.
import QtQuick
import QtQuick.Controls
import Vorlenk.Design

AbstractButton {
    id: control
    // Chrome.Plain, Chrome.Select or Chrome.Action.
    property int role: Chrome.Plain
    property bool isOn: checkable ? checked : false
    property bool pullDown: false
    property string symbol: ""
    // The width the title may take: negative for its whole width, 0 for no title.
    property real titleRoom: -1
    // The look comes from the desktop's palette: reading a palette ink first makes it follow a switch
    // between light and dark.
    readonly property var look: (Chrome.primary, Chrome.flat(role, isOn, down, hovered, enabled))

    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    leftPadding: Chrome.flatPaddingH
    rightPadding: Chrome.flatPaddingH
    topPadding: Chrome.flatPaddingV
    bottomPadding: Chrome.flatPaddingV
    font: Chrome.control
    opacity: look.opacity
    Accessible.role: checkable ? Accessible.CheckBox : pullDown ? Accessible.ButtonMenu : Accessible.Button
    Accessible.name: text
    Accessible.checkable: checkable
    Accessible.checked: checked

    // A title left out keeps the button as tall as its titled neighbours.
    FontMetrics {
        id: titleMetrics
        font: control.font
    }
    // The row is reached as the item's child: an id inside a deferred content item would build it at once.
    contentItem: Item {
        implicitWidth: children[0].implicitWidth
        implicitHeight: control.titleRoom === 0 && control.text !== ""
                        ? Math.max(children[0].implicitHeight, Math.ceil(titleMetrics.height)) : children[0].implicitHeight
        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: Chrome.flatGlyphSpacing
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                visible: control.symbol !== ""
                name: control.symbol
                size: control.font.pixelSize
                color: control.look.foreground
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                visible: control.text !== "" && control.titleRoom !== 0
                width: control.titleRoom > 0 ? Math.min(implicitWidth, control.titleRoom) : implicitWidth
                elide: Text.ElideRight
                text: control.text
                textFormat: Text.PlainText
                font: control.font
                color: control.look.foreground
            }
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                visible: control.pullDown
                name: "chevron.down"
                size: Chrome.controlGlyph.pixelSize
                color: control.look.foreground
                Accessible.ignored: true
            }
        }
    }
    background: Rectangle {
        radius: Chrome.flatRadius
        color: control.look.surface
        Behavior on color {
            enabled: !control.down
            ColorAnimation { duration: Interface.quick }
        }
    }
}
