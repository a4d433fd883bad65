// The main window: a sidebar with the view switcher and the sidebar rows, and the page on screen with
// its history buttons, title and rows. Layout and bindings only; every text, state and order comes from
// the window model.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

ApplicationWindow {
    id: root
    required property QtObject shell

    width: 960
    height: 640
    minimumWidth: shell.minimumWidth
    minimumHeight: shell.minimumHeight
    title: shell.windowTitle
    visible: false

    RowLayout {
        anchors.fill: parent
        spacing: 0

        Pane {
            Layout.fillHeight: true
            Layout.preferredWidth: 240
            Layout.minimumWidth: 200
            padding: 8

            ColumnLayout {
                anchors.fill: parent
                spacing: 8

                ViewSwitcher {
                    Layout.fillWidth: true
                    shell: root.shell
                }

                ListView {
                    id: sidebar
                    objectName: "sidebar"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    model: root.shell.sidebarRows
                    keyNavigationEnabled: true
                    Accessible.role: Accessible.List
                    Accessible.name: root.shell.sidebarLabel

                    delegate: ItemDelegate {
                        required property var modelData
                        required property int index
                        objectName: "sidebar-row-" + index
                        width: ListView.view.width
                        leftPadding: 8 + modelData.depth * 16
                        highlighted: modelData.selected
                        text: modelData.title
                        Accessible.name: modelData.title
                        onClicked: root.shell.selectSidebarRow(index)

                        Label {
                            anchors.right: parent.right
                            anchors.rightMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            text: modelData.count
                            opacity: 0.6
                        }
                    }
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            HistoryToolbar {
                Layout.fillWidth: true
                shell: root.shell
            }

            Label {
                objectName: "pageTitle"
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.topMargin: 8
                text: root.shell.pageTitle
                font.pixelSize: 22
                font.bold: true
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }

            ListView {
                id: page
                objectName: "pageRows"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.margins: 8
                clip: true
                model: root.shell.pageRows
                keyNavigationEnabled: true
                Accessible.role: Accessible.List
                Accessible.name: root.shell.pageTitle

                delegate: ItemDelegate {
                    required property string modelData
                    width: ListView.view.width
                    text: modelData
                    Accessible.name: modelData
                }
            }
        }
    }

    StatusToast {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        text: root.shell.statusText
    }

    Dialog {
        id: errorAlert
        objectName: "errorAlert"
        anchors.centerIn: parent
        modal: true
        title: root.shell.errorTitle
        visible: root.shell.errorShown
        closePolicy: Popup.CloseOnEscape
        onClosed: root.shell.dismissError()

        contentItem: Label {
            text: root.shell.errorText
            wrapMode: Text.Wrap
            Accessible.role: Accessible.AlertMessage
            Accessible.name: root.shell.errorTitle
            Accessible.description: text
        }
        footer: DialogButtonBox {
            Button {
                objectName: "errorAlert-ok"
                text: root.shell.errorOk
                Accessible.name: text
                DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
            }
        }
    }
}
