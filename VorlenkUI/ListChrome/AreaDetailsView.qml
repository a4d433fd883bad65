// The details panel of an area page: the cue colour's title and hint over the cue picker, which keeps its
// natural size. Picking a colour leaves the panel open. Layout and bindings only.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.Design
import Vorlenk.ListChrome
import Vorlenk.Sidebar

ColumnLayout {
    id: panel
    required property AreaDetailsHeader details
    objectName: "area-details"
    spacing: 2
    Accessible.role: Accessible.Grouping
    Accessible.name: details.title

    Label {
        textFormat: Text.PlainText
        Layout.fillWidth: true
        Layout.leftMargin: 20
        Layout.rightMargin: 20
        Layout.topMargin: 12
        text: panel.details.title
        font.bold: true
        font.pixelSize: 15
        Accessible.role: Accessible.Heading
    }
    Label {
        objectName: "area-details-hint"
        textFormat: Text.PlainText
        Layout.fillWidth: true
        Layout.leftMargin: 20
        Layout.rightMargin: 20
        text: panel.details.hint
        wrapMode: Text.Wrap
        font.pixelSize: Chrome.footnote.pixelSize
        color: Chrome.secondary
    }
    AreaCuePickerContent {
        Layout.leftMargin: 20
        Layout.topMargin: 8
        Layout.bottomMargin: 12
        Layout.fillWidth: false
        choices: panel.details.cues
        areaKey: panel.details.areaKey
        showsHeader: false
        revision: panel.details.cue
        // The panel stays open whatever is picked.
        onDismiss: {}
    }
}
