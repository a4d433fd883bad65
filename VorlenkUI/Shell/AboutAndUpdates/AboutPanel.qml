// The About panel: the brand mark, the product's name and its version line. Layout and bindings only;
// the texts are the panel model's.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.Design
import Vorlenk.Shell

ApplicationWindow {
    id: window
    required property AboutPanelModel about
    objectName: "about-panel"
    title: window.about.title
    flags: Qt.Dialog
    width: window.about.width
    minimumWidth: window.about.width
    maximumWidth: window.about.width
    height: layout.implicitHeight + 48
    minimumHeight: height
    maximumHeight: height
    visible: false

    ColumnLayout {
        id: layout
        anchors.centerIn: parent
        width: parent.width - 48
        spacing: 10

        BrandMark {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 64
            Layout.preferredHeight: 64
            dark: palette.window.hslLightness < 0.5
        }
        Label {
            objectName: "about-name"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: window.about.name
            font.pixelSize: 17
            font.weight: Font.DemiBold
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Label {
            objectName: "about-version"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            visible: text !== ""
            text: window.about.versionLine
            wrapMode: Text.Wrap
            opacity: 0.7
            Accessible.name: text
        }
    }

    FocusRingLayer {}
}
