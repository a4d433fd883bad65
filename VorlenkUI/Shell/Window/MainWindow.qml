// The main window: a sidebar with the view switcher and the sidebar rows, and the page on screen with
// its history buttons, title and rows. Layout and bindings only; every text, state and order comes from
// the window model, and every view it makes by address comes from the table of view addresses.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.Design
import Vorlenk.Interactions
import Vorlenk.Shell
import Vorlenk.Sidebar

ApplicationWindow {
    id: root
    required property MainWindowModel shell

    width: 960
    height: 640
    minimumWidth: shell.minimumWidth
    minimumHeight: shell.minimumHeight
    title: shell.desktopTitle
    visible: false

    menuBar: AppMenus {
        id: menus
        model: root.shell.menuBar
        onRested: handOver.menusRested()
    }
    FocusHandOver {
        id: handOver
        window: root
        content: keyScope
        menus: menus
    }
    Shortcut {
        sequence: root.shell.menuBar.openKey
        onActivated: menus.openFirst()
    }

    // Holds the keyboard for the window: presses the focused control leaves unused reach the window's
    // key handlers, which leave bare keys alone while a text field has the keyboard.
    FocusScope {
        id: keyScope
        anchors.fill: parent
        focus: true
        Keys.onPressed: (event) => {
            if (event.isAutoRepeat)
                return
            const typing = root.activeFocusItem !== null && root.activeFocusItem.cursorPosition !== undefined
            event.accepted = root.shell.handleKey(event.key, event.modifiers, event.text, typing)
        }

        RowLayout {
            id: content
            anchors.fill: parent
            spacing: 0

            // Another view or item: the whole content fades in rather than animating piece by piece.
            NumberAnimation {
                id: crossfade
                target: content
                property: "opacity"
                from: 0.4
                to: 1
                duration: root.shell.crossfadeMilliseconds
                easing.type: Easing.InOutQuad
            }
            // Another row density: both columns fade into their new rows.
            NumberAnimation {
                id: densityFade
                objectName: "density-fade"
                target: content
                property: "opacity"
                from: 0
                to: 1
                duration: root.shell.densityFadeMilliseconds
                easing.type: Easing.InOutQuad
            }
            Connections {
                target: root.shell
                function onViewSwitched() { crossfade.restart() }
                function onDensitySwitched() {
                    crossfade.stop()
                    densityFade.restart()
                }
            }

            Pane {
                Layout.fillHeight: true
                Layout.preferredWidth: 240
                Layout.minimumWidth: 200
                padding: 0
                topPadding: 8
                // Only a frame: a screen reader meets the switcher and the named sidebar inside it, not an
                // unnamed panel that reads as focused whenever they are.
                Accessible.ignored: true

                ColumnLayout {
                    anchors.fill: parent
                    spacing: 8

                    ViewSwitcher {
                        Layout.fillWidth: true
                        Layout.leftMargin: 10
                        Layout.rightMargin: 10
                        model: root.shell.viewSwitcher
                    }

                    ListsSidebar {
                        id: sidebar
                        objectName: "lists-sidebar"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        visible: root.shell.showsListsSidebar
                        sidebar: root.shell.listsSidebar
                    }
                    KeptLoader {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        visible: root.shell.showsTagsSidebar
                        focus: visible
                        wanted: visible
                        view: ViewAddresses.address("tagsSidebar")
                        initial: ({
                            objectName: "tags-sidebar",
                            focus: true,
                            sidebar: root.shell.tagsSidebar,
                            drops: root.shell.tagDrops
                        })
                    }
                    KeptLoader {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        visible: root.shell.viewColumns.reviewShown
                        wanted: visible
                        view: ViewAddresses.address("reviewSidebar")
                        initial: ({ sidebar: root.shell.reviewSidebar })
                    }
                    KeptLoader {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        visible: root.shell.viewColumns.logbookShown
                        wanted: visible
                        view: ViewAddresses.address("logbookSidebar")
                        initial: ({ sidebar: root.shell.logbookSidebar })
                    }
                    KeptLoader {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        visible: root.shell.viewColumns.collectionsShown
                        focus: visible
                        wanted: visible
                        view: ViewAddresses.address("collectionsSidebar")
                        initial: ({
                            focus: true,
                            objectName: "collections-sidebar",
                            sidebar: root.shell.collectionsSidebar
                        })
                    }
                    KeptLoader {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        visible: root.shell.viewColumns.trashShown
                        wanted: visible
                        view: ViewAddresses.address("trashSidebar")
                        initial: ({ sidebar: root.shell.trashSidebar })
                    }
                    KeptLoader {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        visible: root.shell.viewColumns.forecastShown
                        wanted: visible
                        view: ViewAddresses.address("forecastSidebar")
                        initial: ({ sidebar: root.shell.forecastSidebar })
                    }
                    // Who the workspace belongs to and how sync goes, under the lists and the Trash.
                    // A Loader of Qt 6.4 cannot make a component written in place in a file whose components
                    // are bound, as this one's are: the window's loaders make their views by address.
                    WantedLoader {
                        Layout.fillWidth: true
                        wanted: root.shell.sidebarFooter !== null && root.shell.showsSidebarFooter
                        visible: active
                        view: ViewAddresses.address("sidebarFooter")
                        initial: ({
                            footer: root.shell.sidebarFooter,
                            popover: root.shell.syncStatusPopover
                        })
                    }
                    // The account menu sits at the foot of the sidebar, in every view.
                    WantedLoader {
                        Layout.leftMargin: 8
                        Layout.bottomMargin: 8
                        wanted: root.shell.accountMenu !== null
                        view: ViewAddresses.address("accountMenuButton")
                        initial: ({ menu: root.shell.accountMenu })
                    }
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: 0

                HistoryToolbar {
                    id: historyBar
                    Layout.fillWidth: true
                    shell: root.shell
                }

                // While the server asks for a newer version; it slides in from the top and fades in.
                WantedLoader {
                    Layout.fillWidth: true
                    Layout.maximumWidth: 1008
                    wanted: root.shell.updateBanner !== null && root.shell.updateBanner.shown
                    visible: active
                    view: ViewAddresses.address("updateRequiredBanner")
                    initial: ({ banner: root.shell.updateBanner })
                }

                KeptLoader {
                    Layout.fillWidth: true
                    Layout.maximumWidth: 1008
                    visible: root.shell.viewColumns.reviewShown && root.shell.reviewBar.shown
                    wanted: visible
                    view: ViewAddresses.address("reviewBar")
                    initial: ({ bar: root.shell.reviewBar })
                }

                // The deck: every kept page stays built; only the page on screen is visible. When the
                // keyboard was in the page that leaves, it moves to the list of the page that comes;
                // from anywhere else (the sidebar) it stays where it is.
                Item {
                    id: deck
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    onHeightChanged: root.shell.setListHeight(height)


                    PageDeckPages {
                        shell: root.shell
                        sidebarTarget: sidebar
                        focusHandOver: handOver
                        // The bar above the page shows the wash's first piece.
                        washStart: -historyBar.height
                    }

                    // With no project chosen in the queue, the Review page says so over its empty list; with
                    // an empty queue the sidebar alone says that all is up to date.
                    // Made the first time it shows, as are the Tags and Collections views' notes below: hidden,
                    // a note still lays out its title, in a face nothing else on a start's first frame draws.
                    KeptLoader {
                        anchors.centerIn: parent
                        width: Math.min(parent.width - 48, 360)
                        visible: root.shell.viewColumns.reviewShown && root.shell.reviewBar.contentEmptyShown
                        wanted: visible
                        view: ViewAddresses.address("reviewEmptyNote")
                        initial: ({ bar: root.shell.reviewBar })
                    }

                    // The Tags view's empty states: no tag selected, or a tag nothing carries.
                    KeptLoader {
                        anchors.centerIn: parent
                        width: Math.min(parent.width - 40, 320)
                        visible: root.shell.tagsContent.shown && root.shell.tagsContent.emptyState !== ""
                        wanted: visible
                        view: ViewAddresses.address("tagsEmptyNote")
                        initial: ({ content: root.shell.tagsContent })
                    }

                    // The Collections view's notes: nothing selected, rules this version cannot read, no
                    // rules (with Edit Collection…), or no matching task.
                    KeptLoader {
                        anchors.centerIn: parent
                        width: Math.min(parent.width - 40, 360)
                        visible: root.shell.collectionsContent.shown && root.shell.collectionsContent.emptyState !== ""
                        wanted: visible
                        view: ViewAddresses.address("collectionsEmptyNote")
                        initial: ({
                            content: root.shell.collectionsContent,
                            editButtonView: ViewAddresses.address("collectionEditButton")
                        })
                    }

                    // The Logbook's logged rows stand over its page of the deck.
                    KeptLoader {
                        anchors.fill: parent
                        visible: root.shell.viewColumns.logbookShown
                        wanted: visible
                        view: ViewAddresses.address("logbookPageView")
                        initial: ({ page: root.shell.logbookPage })
                    }

                    // The Trash's rows stand over its page of the deck.
                    KeptLoader {
                        anchors.fill: parent
                        visible: root.shell.viewColumns.trashShown
                        wanted: visible
                        view: ViewAddresses.address("trashPageView")
                        initial: ({ page: root.shell.trashPage })
                    }

                    // The Forecast page's days and tasks stand over its page of the deck.
                    KeptLoader {
                        id: forecastView
                        anchors.fill: parent
                        visible: root.shell.viewColumns.forecastShown
                        wanted: visible
                        view: ViewAddresses.address("forecastPageView")
                        // Made when it first shows; from then on shown while its loader is.
                        initial: ({ shown: true, page: root.shell.forecastPage })
                        Binding {
                            target: forecastView.item
                            when: forecastView.item !== null
                            property: "shown"
                            value: forecastView.visible
                        }
                    }

                    // The add control floats over the page's lower right corner, clear of the rows' space.
                    AddButton {
                        id: addControlButton
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.rightMargin: 20
                        anchors.bottomMargin: 20
                        control: root.shell.addControl
                        onPlaceStarted: (p) => {
                            const window = Qt.rect(0, 0, root.width, root.height)
                            if (root.shell.addPlaceDrag.begin(p, addControlButton.buttonRect(), window))
                                deck.placeOver(p)
                        }
                        onPlaceMoved: (p) => deck.placeOver(p)
                        onPlaceEnded: {
                            const page = deck.shownPage()
                            deck.placeLine = null
                            root.shell.addPlaceDrag.end(true, page !== null ? page.list : null)
                        }
                    }

                    // The add button's drag: the line it would land on, and the "New Task" lift under the
                    // pointer. The model decides the place; this only draws it.
                    property Item placeLine: null
                    function shownPage() {
                        if (root.shell.shownViewCoversDeck)
                            return null
                        for (let i = 0; i < children.length; ++i)
                            if (children[i].isKeptPage === true && children[i].visible)
                                return children[i]
                        return null
                    }
                    function placeOver(p) {
                        const drag = root.shell.addPlaceDrag
                        if (!drag.active)
                            return
                        const page = shownPage()
                        const hit = page !== null ? page.lineAtScene(p) : null
                        drag.move(p, hit !== null ? hit.list : null, hit !== null ? hit.line.rowId : "",
                                  hit !== null ? hit.y : 0, hit !== null ? hit.line.height : 0)
                        placeLine = drag.markRowId !== "" && hit !== null ? hit.line : null
                    }
                    Rectangle {
                        objectName: "add-place-line"
                        readonly property point origin: deck.placeLine !== null
                            ? deck.placeLine.mapToItem(deck, 0, 0) : Qt.point(0, 0)
                        readonly property string zone: root.shell.addPlaceDrag.markZone
                        visible: deck.placeLine !== null && root.shell.addPlaceDrag.active
                        // The bar overhangs the line by 4 points at each side.
                        x: origin.x + 8
                        width: deck.placeLine !== null ? deck.placeLine.width - 16 : 0
                        height: 3
                        radius: 1.5
                        y: deck.placeLine === null ? 0
                           : zone === "before" ? origin.y - 1.5 : origin.y + deck.placeLine.height - 1.5
                        color: palette.highlight
                    }
                    Rectangle {
                        objectName: "add-place-lift"
                        readonly property point at: deck.mapFromItem(null, root.shell.addPlaceDrag.point.x,
                                                                     root.shell.addPlaceDrag.point.y)
                        visible: root.shell.addPlaceDrag.active
                        x: 16
                        width: Math.min(deck.width - 32, 420)
                        y: at.y - 22
                        height: 44
                        radius: 8
                        color: palette.base
                        border.width: 1
                        border.color: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.15)
                        opacity: root.shell.addPlaceDrag.cancelled ? 0.5 : 0.95
                        Accessible.ignored: true
                        Row {
                            anchors.verticalCenter: parent.verticalCenter
                            x: 14
                            spacing: 8
                            SymbolIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                name: "plus.circle"
                                size: 16
                                color: palette.highlight
                            }
                            Label {
                                textFormat: Text.PlainText
                                anchors.verticalCenter: parent.verticalCenter
                                text: root.shell.addPlaceDrag.title
                            }
                        }
                    }
                }
            }
        }

        // Quick find covers the whole content while it is shown; the window's other keys wait meanwhile.
        // Made the first time it is asked for.
        KeptLoader {
            anchors.fill: parent
            wanted: root.shell.quickFind.presented
            view: ViewAddresses.address("quickFindPanel")
            initial: ({ panel: root.shell.quickFind })
        }
        // The searchable "Move to" list, over the content in the same way; made the first time it opens.
        KeptLoader {
            anchors.fill: parent
            wanted: root.shell.movePicker.presented
            view: ViewAddresses.address("moveToPickerPanel")
            initial: ({ picker: root.shell.movePicker })
        }
    }

    // The account gate: while it is closed the welcome card stands in for the workspace.
    WantedLoader {
        anchors.fill: parent
        z: 10
        wanted: root.shell.welcome !== null && root.shell.welcome.shown
        visible: active
        view: ViewAddresses.address("welcomeView")
        initial: ({ welcome: root.shell.welcome })
    }

    // The seldom shown surfaces below are made the first time they are asked for, and kept from then on.
    KeptLoader {
        wanted: root.shell.tagColorPicker.open
        view: ViewAddresses.address("tagColorPicker")
        initial: ({
            x: 250,
            y: 60,
            picker: root.shell.tagColorPicker,
            shortcutField: root.shell.tagShortcutField
        })
    }

    // The undo toast at the bottom centre; the status notice is laid over the same place after it.
    UndoToast {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        toast: root.shell.undoToast
    }

    // The open editor popover (When, Deadline): over the page, below the title bar. Made the first time
    // the window asks for a popover or the tag popover of selected rows.
    KeptLoader {
        wanted: root.shell.editorPopovers.kind !== "" || root.shell.windowTagPicker.picker !== null
        view: ViewAddresses.address("editorPopoverLayer")
        initial: ({
            parent: root.contentItem,
            host: root.shell.editorPopovers,
            tags: root.shell.windowTagPicker
        })
    }

    StatusToast {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        text: root.shell.notices.statusText
        serial: root.shell.notices.statusSerial
    }

    // The dialogs follow the model: opened while it has something to show, closed when that is gone.
    function followDialogs() {
        // The confirmation, the shortcuts sheet and the account's question are made the first time they
        // are presented, and opened once they are made, as the alert is.
        const question = confirmation.item as Dialog
        if (question !== null && shell.dialogs.presented !== question.visible)
            shell.dialogs.presented ? question.open() : question.close()
        // The alert is made the first time there is an error to show, and opened once it is made.
        const alert = errorAlert.item as Dialog
        if (alert !== null && shell.notices.errorShown !== alert.visible)
            shell.notices.errorShown ? alert.open() : alert.close()
        const sheet = shortcutsSheet.item as Dialog
        if (sheet !== null && shell.shortcutsSheet.presented !== sheet.visible)
            shell.shortcutsSheet.presented ? sheet.open() : sheet.close()
        const account = accountDialog.item as Dialog
        const accountShown = shell.accountDialogs !== null && shell.accountDialogs.presented
        if (account !== null && accountShown !== account.visible)
            accountShown ? account.open() : account.close()
    }
    Component.onCompleted: followDialogs()
    Connections {
        target: root.shell
        function onContentChanged() { root.followDialogs() }
    }
    Connections {
        target: root.shell.dialogs
        function onChanged() { root.followDialogs() }
    }
    Connections {
        target: root.shell.notices
        function onErrorChanged() { root.followDialogs() }
    }
    Connections {
        target: root.shell.shortcutsSheet
        function onPresentedChanged() { root.followDialogs() }
    }
    Connections {
        target: root.shell.accountDialogs
        ignoreUnknownSignals: true
        function onChanged() { root.followDialogs() }
    }

    // The rows' one context menu, made the first time a row asks for it: the model holds the menu a row
    // asked for; it pops up under the pointer.
    KeptLoader {
        id: rowMenu
        view: ViewAddresses.address("listMenu")
        initial: ({
            parent: root.contentItem,
            model: root.shell.rowMenus.menu
        })
    }
    function rowMenuMade() {
        rowMenu.wanted = true
        return rowMenu.item as Menu
    }
    Connections {
        target: root.shell
        function onRowMenuOpened() { root.rowMenuMade().popup() }
        // From the keyboard the menu opens under the row's leading edge, where the pointer may not be.
        function onRowMenuOpenedAt(rowId) {
            const line = root.named(deck.shownPage() ?? root.contentItem, "line-" + rowId)
            if (line !== null)
                root.rowMenuMade().popup(line, 28, line.height)
            else
                root.rowMenuMade().popup()
        }
    }
    // The item of that name in the item's tree, itself included; null when there is none.
    function named(item, name) {
        if (item.objectName === name)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = root.named(item.children[i], name)
            if (found !== null)
                return found
        }
        return null
    }
    KeptLoader {
        wanted: root.shell.planDialogs.editor !== null
        view: ViewAddresses.address("planEditorSheet")
        initial: ({ dialogs: root.shell.planDialogs })
    }
    KeptLoader {
        wanted: root.shell.collectionEditor.editor !== null
        view: ViewAddresses.address("collectionEditorSheet")
        initial: ({ sheet: root.shell.collectionEditor })
    }
    // A download of attachment files the user asked for, wherever it was started.
    KeptLoader {
        wanted: root.shell.attachmentTransfer !== null
                                       && root.shell.attachmentTransfer.presented
        view: ViewAddresses.address("attachmentTransferSheet")
        initial: ({ sheet: root.shell.attachmentTransfer })
    }
    KeptLoader {
        wanted: root.shell.planDialogs.isDeletePending
        view: ViewAddresses.address("planDeleteDialog")
        initial: ({ dialogs: root.shell.planDialogs })
    }

    KeptLoader {
        id: shortcutsSheet
        wanted: root.shell.shortcutsSheet.presented
        onLoaded: root.followDialogs()
        view: ViewAddresses.address("shortcutsSheet")
        initial: ({ parent: root.contentItem, model: root.shell.shortcutsSheet })
    }

    // The confirmation a command asked for; closing it without a button is the model's to answer.
    KeptLoader {
        id: confirmation
        wanted: root.shell.dialogs.presented
        onLoaded: root.followDialogs()
        view: ViewAddresses.address("confirmationDialog")
        initial: ({ parent: root.contentItem, dialogs: root.shell.dialogs })
    }

    // The sign-in sheet, with a fresh form each time the account store asks for it: the model it is made
    // with lives as long as the sheet is asked for. Wanted through its properties, so that it is made with
    // the model that has just come rather than the none before.
    WantedLoader {
        wanted: initial.model !== null
        view: ViewAddresses.address("signInSheet")
        initial: ({ model: root.shell.signIn })
    }

    // The account's question or failure; closing it without a button answers it as Cancel would.
    KeptLoader {
        id: accountDialog
        wanted: root.shell.accountDialogs !== null && root.shell.accountDialogs.presented
        onLoaded: root.followDialogs()
        view: ViewAddresses.address("accountQuestionDialog")
        initial: ({ parent: root.contentItem, dialogs: root.shell.accountDialogs })
    }

    KeptLoader {
        id: errorAlert
        wanted: root.shell.notices.errorShown
        onLoaded: root.followDialogs()
        view: ViewAddresses.address("errorAlert")
        initial: ({ notices: root.shell.notices })
    }

    FocusRingLayer {}
}
