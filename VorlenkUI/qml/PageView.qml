// One kept page: its title and rows. Hidden pages stay built, so their scroll position survives.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

ColumnLayout {
    id: pageView
    required property QtObject page

    objectName: page.identifier
    visible: page.shown
    spacing: 0

    Label {
        objectName: "pageTitle"
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.topMargin: 8
        text: pageView.page.title
        font.pixelSize: 22
        font.bold: true
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    ListView {
        objectName: "pageRows"
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.margins: 8
        clip: true
        model: pageView.page.rows
        keyNavigationEnabled: true
        activeFocusOnTab: true
        Accessible.role: Accessible.List
        Accessible.name: pageView.page.title

        delegate: ItemDelegate {
            required property string modelData
            width: ListView.view.width
            text: modelData
            highlighted: ListView.isCurrentItem && ListView.view.activeFocus
            Accessible.name: modelData
        }
    }
}
