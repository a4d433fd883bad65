// The main window: a sidebar with the view switcher and the sidebar rows, and the page on screen with
// its history buttons, title and rows. Layout and bindings only; every text, state and order comes from
// the window model.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.Account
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
                        focus: true
                        sidebar: root.shell.listsSidebar
                    }
                    // Who the workspace belongs to and how sync goes, under the lists.
                    Loader {
                        Layout.fillWidth: true
                        active: root.shell.sidebarFooter !== null && root.shell.showsListsSidebar
                        visible: active
                        // This file holds Loaders, so its components cannot be bound (a Loader of Qt 6.4
                        // cannot make a bound one, and what a Repeater makes is no child of the window's
                        // objects), and the linter of Qt 6.4 sees the ids around a component only in
                        // bound ones: so here and at each component below.
                        // qmllint disable unqualified
                        sourceComponent: SidebarFooter {
                            footer: root.shell.sidebarFooter
                            popover: root.shell.syncStatusPopover
                        }
                        // qmllint enable unqualified
                    }
                    KeptLoader {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        visible: root.shell.showsTagsSidebar
                        focus: visible
                        wanted: visible
                        view: "qrc:/qt/qml/Vorlenk/Tags/TagsSidebar.qml"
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
                        visible: root.shell.shownView === "review"
                        wanted: visible
                        view: "qrc:/qt/qml/Vorlenk/LogbookReview/ReviewSidebar.qml"
                        initial: ({ sidebar: root.shell.reviewSidebar })
                    }
                    KeptLoader {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        visible: root.shell.shownView === "logbook"
                        wanted: visible
                        view: "qrc:/qt/qml/Vorlenk/LogbookReview/LogbookSidebar.qml"
                        initial: ({ sidebar: root.shell.logbookSidebar })
                    }
                    KeptLoader {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        visible: root.shell.shownView === "collections"
                        focus: visible
                        wanted: visible
                        view: "qrc:/qt/qml/Vorlenk/Collections/CollectionsSidebar.qml"
                        initial: ({
                            focus: true,
                            objectName: "collections-sidebar",
                            sidebar: root.shell.collectionsSidebar
                        })
                    }
                    KeptLoader {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        visible: root.shell.shownView === "trash"
                        wanted: visible
                        view: "qrc:/qt/qml/Vorlenk/Trash/TrashSidebar.qml"
                        initial: ({ sidebar: root.shell.trashSidebar })
                    }
                    KeptLoader {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        visible: root.shell.shownView === "forecast"
                        wanted: visible
                        view: "qrc:/qt/qml/Vorlenk/Forecast/ForecastSidebar.qml"
                        initial: ({ sidebar: root.shell.forecastSidebar })
                    }
                    Item {
                        visible: !root.shell.showsListsSidebar && !root.shell.showsTagsSidebar
                                 && root.shell.shownView !== "review" && root.shell.shownView !== "logbook"
                                 && root.shell.shownView !== "collections"
                                 && root.shell.shownView !== "trash"
                                 && root.shell.shownView !== "forecast"
                        Layout.fillHeight: true
                    }
                    // The account menu sits at the foot of the sidebar, in every view.
                    Loader {
                        Layout.leftMargin: 8
                        Layout.bottomMargin: 8
                        active: root.shell.accountMenu !== null
                        // qmllint disable unqualified
                        sourceComponent: AccountMenuButton {
                            menu: root.shell.accountMenu
                        }
                        // qmllint enable unqualified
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
                Loader {
                    Layout.fillWidth: true
                    Layout.maximumWidth: 1008
                    active: root.shell.updateBanner !== null && root.shell.updateBanner.shown
                    visible: active
                    // qmllint disable unqualified
                    sourceComponent: UpdateRequiredBanner {
                        banner: root.shell.updateBanner
                        opacity: 0
                        y: -12
                        Component.onCompleted: {
                            opacity = 1
                            y = 0
                        }
                        Behavior on opacity { NumberAnimation { duration: Interface.quick } }
                        Behavior on y { NumberAnimation { duration: Interface.quick; easing.type: Easing.OutQuad } }
                    }
                    // qmllint enable unqualified
                }

                KeptLoader {
                    Layout.fillWidth: true
                    Layout.maximumWidth: 1008
                    visible: root.shell.shownView === "review" && root.shell.reviewBar.shown
                    wanted: visible
                    view: "qrc:/qt/qml/Vorlenk/LogbookReview/ReviewBar.qml"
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


                    Repeater {
                        model: root.shell.deck.pageModel

                        // qmllint disable unqualified
                        delegate: PageView {
                            required property KeptPage modelData
                            anchors.fill: parent
                            page: modelData
                            editorHost: root.shell.taskEditor
                            sidebarTarget: sidebar
                            onVisibleChanged: if (visible && handOver.focusInPage) takeFocus()
                            // The bar above the page shows the wash's first piece.
                            washStart: -historyBar.height
                        }
                        // qmllint enable unqualified
                    }

                    // With no project chosen in the queue, the Review page says so over its empty list; with
                    // an empty queue the sidebar alone says that all is up to date.
                    // Made the first time it shows, as are the Tags and Collections views' notes below: hidden,
                    // a note still lays out its title, in a face nothing else on a start's first frame draws.
                    KeptLoader {
                        anchors.centerIn: parent
                        width: Math.min(parent.width - 48, 360)
                        visible: root.shell.shownView === "review" && root.shell.reviewBar.contentEmptyShown
                        wanted: visible
                        // qmllint disable unqualified
                        sourceComponent: ColumnLayout {
                            objectName: "review-content-empty"
                            spacing: 6
                            Accessible.role: Accessible.StaticText
                            Accessible.name: root.shell.reviewBar.emptyTitle + ", " + root.shell.reviewBar.emptyHint
                            Label {
                                Layout.alignment: Qt.AlignHCenter
                                text: root.shell.reviewBar.emptyTitle
                                font.weight: Font.DemiBold
                                font.pointSize: Application.font.pointSize * 1.2
                            }
                            Label {
                                Layout.fillWidth: true
                                horizontalAlignment: Text.AlignHCenter
                                wrapMode: Text.WordWrap
                                text: root.shell.reviewBar.emptyHint
                                opacity: 0.6
                            }
                        }
                        // qmllint enable unqualified
                    }

                    // The Tags view's empty states: no tag selected, or a tag nothing carries.
                    KeptLoader {
                        anchors.centerIn: parent
                        width: Math.min(parent.width - 40, 320)
                        visible: root.shell.tagsContent.shown && root.shell.tagsContent.emptyState !== ""
                        wanted: visible
                        // qmllint disable unqualified
                        sourceComponent: ColumnLayout {
                            objectName: root.shell.tagsContent.emptyIdentifier
                            spacing: 6
                            Accessible.role: Accessible.StaticText
                            Accessible.name: root.shell.tagsContent.emptyTitle + ". "
                                             + root.shell.tagsContent.emptyHint
                            SymbolIcon {
                                Layout.alignment: Qt.AlignHCenter
                                name: "tag"
                                size: 28
                                color: palette.windowText
                                opacity: 0.4
                            }
                            Label {
                                Layout.alignment: Qt.AlignHCenter
                                text: root.shell.tagsContent.emptyTitle
                                font.bold: true
                                font.pixelSize: 15
                            }
                            Label {
                                Layout.fillWidth: true
                                horizontalAlignment: Text.AlignHCenter
                                wrapMode: Text.Wrap
                                text: root.shell.tagsContent.emptyHint
                                opacity: 0.6
                            }
                        }
                        // qmllint enable unqualified
                    }

                    // The Collections view's notes: nothing selected, rules this version cannot read, no
                    // rules (with Edit Collection…), or no matching task.
                    KeptLoader {
                        anchors.centerIn: parent
                        width: Math.min(parent.width - 40, 360)
                        visible: root.shell.collectionsContent.shown && root.shell.collectionsContent.emptyState !== ""
                        wanted: visible
                        // qmllint disable unqualified
                        sourceComponent: ColumnLayout {
                            objectName: root.shell.collectionsContent.emptyIdentifier
                            spacing: 6
                            Accessible.role: Accessible.StaticText
                            Accessible.name: root.shell.collectionsContent.emptyTitle + ". "
                                             + root.shell.collectionsContent.emptyHint
                            SymbolIcon {
                                Layout.alignment: Qt.AlignHCenter
                                name: root.shell.collectionsContent.emptySymbol
                                size: 28
                                color: palette.windowText
                                opacity: 0.4
                            }
                            Label {
                                Layout.alignment: Qt.AlignHCenter
                                text: root.shell.collectionsContent.emptyTitle
                                font.bold: true
                                font.pixelSize: 15
                            }
                            Label {
                                Layout.fillWidth: true
                                horizontalAlignment: Text.AlignHCenter
                                wrapMode: Text.Wrap
                                text: root.shell.collectionsContent.emptyHint
                                opacity: 0.6
                            }
                            // Made the first time it shows: the window's first button of this kind costs far
                            // more to make than the others, and a start shows none.
                            KeptLoader {
                                Layout.alignment: Qt.AlignHCenter
                                wanted: visible
                                visible: root.shell.collectionsContent.showsEditButton
                                sourceComponent: Button {
                                    objectName: "collection-content-edit"
                                    text: root.shell.collectionsContent.editTitle
                                    Accessible.name: text
                                    onClicked: root.shell.collectionsContent.editShown()
                                }
                            }
                        }
                        // qmllint enable unqualified
                    }

                    // The Logbook's logged rows stand over its page of the deck.
                    KeptLoader {
                        anchors.fill: parent
                        visible: root.shell.shownView === "logbook"
                        wanted: visible
                        view: "qrc:/qt/qml/Vorlenk/LogbookReview/LogbookPageView.qml"
                        initial: ({ page: root.shell.logbookPage })
                    }

                    // The Trash's rows stand over its page of the deck.
                    KeptLoader {
                        anchors.fill: parent
                        visible: root.shell.shownView === "trash"
                        wanted: visible
                        view: "qrc:/qt/qml/Vorlenk/Trash/TrashPageView.qml"
                        initial: ({ page: root.shell.trashPage })
                    }

                    // The Forecast page's days and tasks stand over its page of the deck.
                    KeptLoader {
                        id: forecastView
                        anchors.fill: parent
                        visible: root.shell.shownView === "forecast"
                        wanted: visible
                        view: "qrc:/qt/qml/Vorlenk/Forecast/ForecastPageView.qml"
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
            view: "qrc:/qt/qml/Vorlenk/QuickFind/QuickFindPanel.qml"
            initial: ({ panel: root.shell.quickFind })
        }
        // The searchable "Move to" list, over the content in the same way; made the first time it opens.
        KeptLoader {
            anchors.fill: parent
            wanted: root.shell.movePicker.presented
            view: "qrc:/qt/qml/Vorlenk/ListMenus/MoveToPickerPanel.qml"
            initial: ({ picker: root.shell.movePicker })
        }
    }

    // The account gate: while it is closed the welcome card stands in for the workspace.
    Loader {
        anchors.fill: parent
        z: 10
        active: root.shell.welcome !== null && root.shell.welcome.shown
        visible: active
        // qmllint disable unqualified
        sourceComponent: WelcomeView { welcome: root.shell.welcome }
        // qmllint enable unqualified
    }

    // The seldom shown surfaces below are made the first time they are asked for, and kept from then on.
    KeptLoader {
        wanted: root.shell.tagColorPicker.open
        view: "qrc:/qt/qml/Vorlenk/Tags/TagColorPicker.qml"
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
        view: "qrc:/qt/qml/Vorlenk/TaskEditor/EditorPopoverLayer.qml"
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
        view: "qrc:/qt/qml/Vorlenk/ListMenus/ListMenu.qml"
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
        view: "qrc:/qt/qml/Vorlenk/ListMenus/PlanEditorSheet.qml"
        initial: ({ dialogs: root.shell.planDialogs })
    }
    KeptLoader {
        wanted: root.shell.collectionEditor.editor !== null
        view: "qrc:/qt/qml/Vorlenk/Collections/CollectionEditorSheet.qml"
        initial: ({ sheet: root.shell.collectionEditor })
    }
    // A download of attachment files the user asked for, wherever it was started.
    KeptLoader {
        wanted: root.shell.attachmentTransfer !== null
                                       && root.shell.attachmentTransfer.presented
        view: "qrc:/qt/qml/Vorlenk/Attachments/AttachmentTransferSheet.qml"
        initial: ({ sheet: root.shell.attachmentTransfer })
    }
    KeptLoader {
        wanted: root.shell.planDialogs.isDeletePending
        view: "qrc:/qt/qml/Vorlenk/ListMenus/PlanDeleteDialog.qml"
        initial: ({ dialogs: root.shell.planDialogs })
    }

    KeptLoader {
        id: shortcutsSheet
        wanted: root.shell.shortcutsSheet.presented
        onLoaded: root.followDialogs()
        view: "qrc:/qt/qml/Vorlenk/Shell/ShortcutsSheet.qml"
        initial: ({ parent: root.contentItem, model: root.shell.shortcutsSheet })
    }

    // The confirmation a command asked for; closing it without a button is the model's to answer.
    KeptLoader {
        id: confirmation
        wanted: root.shell.dialogs.presented
        onLoaded: root.followDialogs()
        // qmllint disable unqualified
        sourceComponent: Dialog {
            parent: root.contentItem
            objectName: "confirmation"
            anchors.centerIn: parent
            width: Math.min(root.width - 80, 440)
            modal: true
            title: root.shell.dialogs.title
            closePolicy: Popup.CloseOnEscape
            focus: true
            onClosed: root.shell.dialogs.dismiss()

            // Return and Enter press the default button, as in every desktop alert.
            contentItem: Label {
                focus: true
                Keys.onReturnPressed: root.shell.dialogs.chooseDefault()
                Keys.onEnterPressed: root.shell.dialogs.chooseDefault()
                text: root.shell.dialogs.message
                wrapMode: Text.Wrap
                Accessible.role: Accessible.AlertMessage
                Accessible.name: root.shell.dialogs.title
                Accessible.description: text
            }
            // The buttons come and go with each question: they sit in a grid of their own, since a layout
            // keeps the buttons a repeater has let go and lays them out again when the dialog next opens.
            // A row of them that would run past the dialog stands one under another instead.
            footer: Item {
                id: answers
                property var widths: []
                readonly property bool stacked: root.shell.dialogs.stacksButtons(answers.widths, 24,
                                                                                  answers.width - 16)
                implicitHeight: answerGrid.implicitHeight + 16
                function measure() {
                    const next = []
                    for (let i = 0; i < answerButtons.count; ++i) {
                        const button = answerButtons.itemAt(i)
                        next.push(button ? button.implicitWidth : 0)
                    }
                    answers.widths = next
                }

                Grid {
                    id: answerGrid
                    x: answers.stacked ? 8 : answers.width - 8 - width
                    y: 8
                    columns: answers.stacked ? 1 : Math.max(1, answerButtons.count)
                    spacing: answers.stacked ? 8 : 24
                    Repeater {
                        id: answerButtons
                        model: root.shell.dialogs.buttons
                        onItemAdded: answers.measure()
                        onItemRemoved: answers.measure()

                        delegate: Button {
                            required property var modelData
                            required property int index
                            objectName: "confirmation-button-" + index
                            width: answers.stacked ? answers.width - 16 : implicitWidth
                            text: modelData.title
                            highlighted: modelData.role === "destructive" || index === root.shell.dialogs.defaultButton
                            Accessible.name: text
                            onClicked: root.shell.dialogs.choose(index)
                            onImplicitWidthChanged: answers.measure()
                        }
                    }
                }
            }
        }
        // qmllint enable unqualified
    }

    // The sign-in sheet, with a fresh form each time the account store asks for it.
    Loader {
        active: root.shell.signIn !== null
        // qmllint disable unqualified
        sourceComponent: SignInSheet {
            model: root.shell.signIn
            anchors.centerIn: Overlay.overlay
            Component.onCompleted: open()
        }
        // qmllint enable unqualified
    }

    // The account's question or failure; closing it without a button answers it as Cancel would.
    KeptLoader {
        id: accountDialog
        wanted: root.shell.accountDialogs !== null && root.shell.accountDialogs.presented
        onLoaded: root.followDialogs()
        // qmllint disable unqualified
        sourceComponent: Dialog {
            id: accountQuestion
            parent: root.contentItem
            objectName: "accountDialog"
            anchors.centerIn: parent
            width: Math.min(parent.width - 80, 520)
            modal: true
            title: root.shell.accountDialogs ? root.shell.accountDialogs.title : ""
            closePolicy: Popup.CloseOnEscape
            focus: true
            onClosed: {
                if (root.shell.accountDialogs && root.shell.accountDialogs.presented)
                    root.shell.accountDialogs.dismiss()
            }

            // Return and Enter press the default button, the safe answer, as in the confirmation.
            contentItem: Label {
                focus: true
                Keys.onReturnPressed: root.shell.accountDialogs.chooseDefault()
                Keys.onEnterPressed: root.shell.accountDialogs.chooseDefault()
                text: root.shell.accountDialogs ? root.shell.accountDialogs.message : ""
                wrapMode: Text.Wrap
                Accessible.role: Accessible.AlertMessage
                Accessible.name: accountQuestion.title
                Accessible.description: text
            }
            // In a row of their own, as the confirmation's.
            footer: RowLayout {
                spacing: 8

                Item {
                    Layout.fillWidth: true
                }
                Row {
                    Layout.margins: 8
                    spacing: 24
                    Repeater {
                        model: root.shell.accountDialogs ? root.shell.accountDialogs.buttons : []

                        delegate: Button {
                            required property var modelData
                            required property int index
                            objectName: "accountDialog-button-" + index
                            text: modelData.title
                            highlighted: index === root.shell.accountDialogs.defaultButton
                            Accessible.name: text
                            onClicked: root.shell.accountDialogs.choose(index)
                        }
                    }
                }
            }
        }
        // qmllint enable unqualified
    }

    KeptLoader {
        id: errorAlert
        wanted: root.shell.notices.errorShown
        onLoaded: root.followDialogs()
        // qmllint disable unqualified
        sourceComponent: Dialog {
            objectName: "errorAlert"
            anchors.centerIn: Overlay.overlay
            // A fixed width: the wrapped message would otherwise size the dialog that sizes it.
            width: Math.min(root.width - 80, 440)
            modal: true
            title: root.shell.notices.errorTitle
            closePolicy: Popup.CloseOnEscape
            focus: true
            onClosed: root.shell.notices.dismissError()

            // Return and Enter press OK, as in every desktop alert; Escape closes it as well.
            contentItem: Label {
                focus: true
                Keys.onReturnPressed: root.shell.notices.dismissError()
                Keys.onEnterPressed: root.shell.notices.dismissError()
                text: root.shell.notices.errorText
                wrapMode: Text.Wrap
                Accessible.role: Accessible.AlertMessage
                Accessible.name: root.shell.notices.errorTitle
                Accessible.description: text
            }
            footer: DialogButtonBox {
                Button {
                    objectName: "errorAlert-ok"
                    text: root.shell.notices.errorOk
                    Accessible.name: text
                    // The linter of Qt 6.4 does not see the roles the box takes from its extension namespace.
                    // qmllint disable
                    DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
                    // qmllint enable
                }
            }
        }
        // qmllint enable unqualified
    }

    FocusRingLayer {}
}
