// Back and Forward through the window's history, enabled while there is somewhere to go.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

ToolBar {
    id: toolbar
    required property QtObject shell

    RowLayout {
        anchors.fill: parent

        ToolButton {
            objectName: "history-goBack"
            text: "\u2039 " + toolbar.shell.backTitle
            enabled: toolbar.shell.canGoBack
            ToolTip.visible: hovered
            ToolTip.text: toolbar.shell.backTitle
            Accessible.name: toolbar.shell.backTitle
            onClicked: toolbar.shell.goBack()
        }
        ToolButton {
            objectName: "history-goForward"
            text: toolbar.shell.forwardTitle + " \u203a"
            enabled: toolbar.shell.canGoForward
            ToolTip.visible: hovered
            ToolTip.text: toolbar.shell.forwardTitle
            Accessible.name: toolbar.shell.forwardTitle
            onClicked: toolbar.shell.goForward()
        }
        WindowTitleBar {
            Layout.fillWidth: true
            Layout.maximumWidth: implicitWidth
            model: toolbar.shell.titleBar
        }
        Item {
            Layout.fillWidth: true
        }
    }

    Shortcut {
        sequences: ["Ctrl+Meta+Left", "Alt+Left"]
        enabled: toolbar.shell.canGoBack
        onActivated: toolbar.shell.goBack()
    }
    Shortcut {
        sequences: ["Ctrl+Meta+Right", "Alt+Right"]
        enabled: toolbar.shell.canGoForward
        onActivated: toolbar.shell.goForward()
    }
}
