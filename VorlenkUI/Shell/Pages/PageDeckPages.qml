// The deck's pages, one PageView a kept page, made beside the other children of the item it stands in.
// Not bound, unlike the window: what a Repeater of a bound file makes is no child of the window's
// objects, and outlives the pages it shows while a window closes. The linter of Qt 6.4 sees the ids
// around a component only in bound ones, hence the one exemption below.
import QtQuick
import Vorlenk.Shell
import Vorlenk.Sidebar

Repeater {
    id: pages
    required property MainWindowModel shell
    // Where the keyboard goes from a page towards the sidebar.
    required property ListsSidebar sidebarTarget
    required property FocusHandOver focusHandOver
    // Where the wash of a page's rows starts, above the page.
    property real washStart: 0

    model: pages.shell.deck.pageModel

    // A page that comes on screen takes the keyboard when the page that left had it, and when the switch
    // left it nowhere a key reaches (the sidebar of the view that left), once the switch has settled.
    function follow(page) {
        if (pages.focusHandOver.focusInPage) {
            page.takeFocus()
            return
        }
        // The linter of Qt 6.4 takes Qt.callLater for a value, not a method.
        // qmllint disable
        Qt.callLater(() => { if (page.visible && pages.focusHandOver.keyboardLost()) page.takeFocus() })
        // qmllint enable
    }

    // qmllint disable unqualified
    delegate: PageView {
        required property KeptPage modelData
        anchors.fill: parent
        page: modelData
        editorHost: pages.shell.taskEditor
        sidebarTarget: pages.sidebarTarget
        onVisibleChanged: if (visible) pages.follow(this)
        Component.onCompleted: if (visible) pages.follow(this)
        washStart: pages.washStart
    }
    // qmllint enable unqualified
}
