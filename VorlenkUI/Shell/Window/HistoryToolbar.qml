// Back and Forward through the window's history, enabled while there is somewhere to go, the page's
// title and its View Options, over the window's bar material.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.Design
import Vorlenk.Shell

ToolBar {
    id: toolbar
    required property MainWindowModel shell

    // The bar material, or the first piece of the page's cue wash (the page's title is tinted with the
    // cue exactly when it has one).
    background: ChromeBarBackground {
        objectName: "title-bar-background"
        implicitHeight: 40
        cued: toolbar.shell.titleBar.tinted
        cue: toolbar.shell.titleBar.tint
        washStart: 0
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
            // Qt's accessible items of this release report every item enabled: a reader meets the button
            // only while it is, and never one drawn greyed out that claims to work.
            Accessible.ignored: !enabled
            onClicked: toolbar.shell.goBack()
        }
        ToolButton {
            objectName: "history-goForward"
            text: toolbar.shell.forwardTitle + " \u203a"
            enabled: toolbar.shell.canGoForward
            ToolTip.visible: hovered
            ToolTip.text: toolbar.shell.forwardTitle
            Accessible.name: toolbar.shell.forwardTitle
            // Qt's accessible items of this release report every item enabled: a reader meets the button
            // only while it is, and never one drawn greyed out that claims to work.
            Accessible.ignored: !enabled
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
            contentItem: PaintedIcon {
                implicitWidth: 18
                implicitHeight: 18
                glyph: toolbar.shell.viewActions.glyph
                ink: palette.buttonText
            }
            onClicked: {
                toolbar.shell.viewActions.prepare()
                viewActionsMenu.wanted = true
                // The button sits at the window's trailing edge: the menu opens leftwards from it.
                const menu = viewActionsMenu.item as Menu
                menu.popup(viewActionsButton, viewActionsButton.width - menu.width, viewActionsButton.height)
            }
            // Made the first time the button opens it: most sessions never do.
            KeptLoader {
                id: viewActionsMenu
                view: ViewAddresses.address("listMenu")
                initial: ({
                    parent: viewActionsButton,
                    objectName: "view-actions-menu",
                    model: toolbar.shell.viewActions.menu,
                    // Never past the window's edges.
                    margins: 6
                })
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
