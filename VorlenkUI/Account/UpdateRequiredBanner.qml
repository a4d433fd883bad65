// The strip over the content column while the server asks for a newer version of the program. Layout
// and bindings only. Made as the server asks, it slides in from the top edge and fades in.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.Design
import Vorlenk.Account

Rectangle {
    id: root
    required property UpdateRequiredBannerModel banner
    objectName: "update-required-banner"
    implicitHeight: row.implicitHeight + 12
    color: root.banner.wash
    Accessible.role: Accessible.AlertMessage
    Accessible.name: root.banner.text
    opacity: 0
    y: -12
    Component.onCompleted: {
        opacity = 1
        y = 0
    }
    Behavior on opacity { NumberAnimation { duration: Interface.quick } }
    Behavior on y { NumberAnimation { duration: Interface.quick; easing.type: Easing.OutQuad } }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        anchors.topMargin: 6
        anchors.bottomMargin: 6
        spacing: 8

        SymbolIcon {
            Layout.alignment: Qt.AlignVCenter
            name: root.banner.symbol
            size: 14
            color: palette.windowText
            Accessible.ignored: true
        }
        Label {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: root.banner.text
            font: Chrome.control
            wrapMode: Text.WordWrap
            maximumLineCount: 3
            elide: Text.ElideRight
            Accessible.ignored: true
        }
    }
}
