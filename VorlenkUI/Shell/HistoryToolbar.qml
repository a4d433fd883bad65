// Back and Forward through the window's history, enabled while there is somewhere to go, over the first
// piece of the page's area cue wash (the page's title is tinted with the cue exactly when it has one).
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.ListMenus
import Vorlenk.Shell
import Vorlenk.Sidebar
import Vorlenk.TaskList

ToolBar {
    id: toolbar
    required property MainWindowModel shell

    AreaCueWash {
        objectName: "bar-cue-wash"
        parent: toolbar.background ? toolbar.background : toolbar
        anchors.fill: parent
        shown: toolbar.shell.titleBar.tinted
        cue: toolbar.shell.titleBar.tint
        ground: palette.window
        dark: palette.window.hslLightness < 0.5
        start: 0
    }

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
        // The page's View Options, left out on pages where it would offer nothing.
        ToolButton {
            id: viewActionsButton
            objectName: "view-actions"
            visible: toolbar.shell.viewActions.hasActions
            ToolTip.visible: hovered
            ToolTip.text: toolbar.shell.viewActions.title
            Accessible.name: toolbar.shell.viewActions.title
            contentItem: SidebarIcon {
                implicitWidth: 18
                implicitHeight: 18
                glyph: toolbar.shell.viewActions.glyph
                ink: palette.buttonText
            }
            onClicked: {
                toolbar.shell.viewActions.prepare()
                // The button sits at the window's trailing edge: the menu opens leftwards from it.
                viewActionsMenu.popup(viewActionsButton, viewActionsButton.width - viewActionsMenu.width,
                                      viewActionsButton.height)
            }
            ListMenu {
                id: viewActionsMenu
                objectName: "view-actions-menu"
                model: toolbar.shell.viewActions.menu
                // Never past the window's edges.
                margins: 6
            }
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
