// The filter bar above a list page: the row of pickers and toggles, and under it the line that says what
// the filters hide. Behind the row, while its content has not been measured yet, two hidden copies (with
// titles, with glyphs only) report their natural widths, from which the model decides whether the
// toggles drop their titles. Layout and bindings only.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.Design
import Vorlenk.ListChrome

Column {
    id: root
    required property FiltersToolbarModel bar
    spacing: 0
    // The arrows pressed while a control of the bar holds the keyboard stay with the bar: the ring is on
    // that control, so they are never the list's, which would move its selection unseen.
    Keys.onPressed: (event) => {
        const arrow = event.key === Qt.Key_Up || event.key === Qt.Key_Down || event.key === Qt.Key_Left
            || event.key === Qt.Key_Right
        if (arrow && (event.modifiers & ~Qt.KeypadModifier) === Qt.NoModifier)
            event.accepted = true
    }

    // A flat pull-down: the current choice's title and a chevron; opens or closes its picker.
    component PullDown: AbstractButton {
        id: pull
        property FiltersToolbarModel model
        property string kind
        property string role: "plain"
        property bool on: false
        property string label
        property bool copy: false
        // The inks come from the desktop's palette: reading a palette ink first makes them follow a
        // switch between light and dark.
        readonly property color ink: (Chrome.primary, model.controlInk(role, on, enabled))
        readonly property color wash: (Chrome.primary, model.controlWash(role, on, pressed, hovered, enabled))
        hoverEnabled: !copy
        // Reached by Tab; a click leaves the keys with the list, as a desktop's toolbar does.
        focusPolicy: copy ? Qt.NoFocus : Qt.TabFocus
        leftPadding: 7
        rightPadding: 7
        topPadding: 3
        bottomPadding: 3
        Accessible.role: Accessible.ButtonMenu
        Accessible.name: label
        Accessible.description: text
        Layout.minimumWidth: 36
        contentItem: RowLayout {
            spacing: 4
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: pull.text
                elide: Text.ElideRight
                maximumLineCount: 1
                color: pull.ink
            }
            SymbolIcon {
                name: "chevron.down"
                size: 9
                color: pull.ink
            }
        }
        background: Rectangle {
            radius: 6
            color: pull.wash
        }
        onClicked: if (!copy) model.togglePicker(kind)
    }

    // A flat toggle: its glyph, and its title unless the row is short of room.
    component FilterToggle: AbstractButton {
        id: toggle
        property FiltersToolbarModel model
        property string symbol
        property bool glyphsOnly: false
        property bool copy: false
        // As the pull-down's inks, they follow the desktop's palette.
        readonly property color ink: (Chrome.primary, model.controlInk("plain", checked, enabled))
        readonly property color wash: (Chrome.primary, model.controlWash("plain", checked, pressed, hovered, enabled))
        checkable: true
        hoverEnabled: !copy
        // Reached by Tab; a click leaves the keys with the list, as a desktop's toolbar does.
        focusPolicy: copy ? Qt.NoFocus : Qt.TabFocus
        leftPadding: 7
        rightPadding: 7
        topPadding: 3
        bottomPadding: 3
        Accessible.role: Accessible.CheckBox
        Accessible.name: text
        Accessible.checked: checked
        ToolTip.visible: hovered && !copy
        ToolTip.text: text
        // Short of room, the row shortens the toggles' titles, down to their glyphs, rather than running
        // past its end; it never widens them past their own.
        Layout.fillWidth: true
        Layout.maximumWidth: implicitWidth
        Layout.minimumWidth: 26
        contentItem: RowLayout {
            spacing: 4
            SymbolIcon {
                name: toggle.symbol
                size: 13
                color: toggle.ink
            }
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                visible: !toggle.glyphsOnly
                text: toggle.text
                elide: Text.ElideRight
                maximumLineCount: 1
                color: toggle.ink
            }
        }
        background: Rectangle {
            radius: 6
            color: toggle.wash
        }
    }

    // One row of the bar's controls; the measuring copies are made of the same row.
    component Strip: RowLayout {
        id: row
        property FiltersToolbarModel model
        property bool glyphsOnly: false
        property bool copy: false
        spacing: 10

        PullDown {
            model: row.model
            id: viewPicker
            objectName: row.copy ? "" : "filter-view"
            copy: row.copy
            kind: "view"
            role: "select"
            text: model.viewTitle
            on: model.viewOn
            label: model.viewLabel
        }
        FilterToggle {
            model: row.model
            objectName: row.copy ? "" : "filter-flagged"
            copy: row.copy
            symbol: "flag"
            text: model.flaggedTitle
            glyphsOnly: row.glyphsOnly
            checked: model.flaggedOn
            onToggled: model.setFlagged(checked)
        }
        FilterToggle {
            model: row.model
            objectName: row.copy ? "" : "filter-overdue"
            copy: row.copy
            symbol: "flame"
            text: model.overdueTitle
            glyphsOnly: row.glyphsOnly
            checked: model.overdueOn
            onToggled: model.setOverdue(checked)
        }
        PullDown {
            model: row.model
            id: tagPicker
            objectName: row.copy ? "" : "filter-tag"
            copy: row.copy
            kind: "tag"
            text: model.tagTitle
            on: model.tagOn
            label: model.tagLabel
            enabled: model.tagEnabled
            ToolTip.visible: hovered && model.tagHelp !== ""
            ToolTip.text: model.tagHelp
        }
        PullDown {
            model: row.model
            id: containerPicker
            objectName: row.copy ? "" : "filter-container"
            copy: row.copy
            kind: "container"
            text: model.containerTitle
            on: model.containerOn
            label: model.containerLabel
        }
        Item {
            Layout.fillWidth: true
            implicitWidth: 0
        }
        AbstractButton {
            id: clear
            objectName: row.copy ? "" : "filter-clear"
            visible: row.model.showsClear
            opacity: visible ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: Interface.quick } }
            text: row.model.clearTitle
            hoverEnabled: !row.copy
            focusPolicy: row.copy ? Qt.NoFocus : Qt.TabFocus
            leftPadding: 7
            rightPadding: 7
            topPadding: 3
            bottomPadding: 3
            Accessible.role: Accessible.Button
            Accessible.name: text
            contentItem: Label {
                textFormat: Text.PlainText
                text: clear.text
                elide: Text.ElideRight
                maximumLineCount: 1
                color: (Chrome.primary, row.model.controlInk("action", false, true))
            }
            background: Rectangle {
                radius: 6
                color: (Chrome.primary, row.model.controlWash("action", false, clear.pressed, clear.hovered, true))
            }
            onClicked: {
                if (row.copy)
                    return
                // Pressed by key, it hides with the keys: they go on to the next control first.
                if (clear.activeFocus)
                    clear.nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
                row.model.clearFilters()
            }
        }
        FilterToggle {
            model: row.model
            objectName: row.copy ? "" : "filter-status-grouping"
            copy: row.copy
            visible: model.showsGrouping
            symbol: "rectangle.grid.1x2"
            text: model.groupingTitle
            glyphsOnly: row.glyphsOnly
            checked: model.grouped
            onToggled: model.setGrouped(checked)
        }

        function pickerButton(kind) {
            return kind === "view" ? viewPicker : kind === "tag" ? tagPicker : kind === "container" ? containerPicker : null
        }
    }

    // A copy of the row that reports its natural width under the content it was built for. New content
    // is laid out over the window's next frames, a copy just shown over more than one: its width is the
    // new content's once two frames in a row have laid it out alike.
    component MeasuringCopy: Strip {
        id: measured
        copy: true
        readonly property int key: model ? model.measureKey : 0
        property bool reportDue: true
        property real laidOut: -1
        onKeyChanged: {
            reportDue = true
            laidOut = -1
        }
        onImplicitWidthChanged: laidOut = -1
        Connections {
            target: measured.model && measured.reportDue && measured.visible ? measured.Window.window : null
            function onAfterAnimating() {
                if (measured.laidOut !== measured.implicitWidth) {
                    measured.laidOut = measured.implicitWidth
                    measured.Window.window.update()
                    return
                }
                measured.reportDue = false
                measured.model.recordWidth(measured.key, measured.glyphsOnly, measured.implicitWidth + 40)
            }
        }
    }

    Item {
        id: stripSection
        width: root.width
        implicitHeight: strip.implicitHeight + 12

        // The copies measure the row at its natural size: laid out, never drawn, silent, and well clear
        // of the real row so they never stand under the pointer.
        Item {
            id: copies
            x: -10000
            width: 0
            height: 0
            clip: true
            opacity: 0
            enabled: false
            visible: root.bar.measuring
            Accessible.ignored: true
            // The copies are made once the window has drawn a frame with the bar, after the frame's own
            // work: they report only from the frames after they were laid out, so the bar's first frame,
            // which shows it unmeasured either way, comes without them.
            property bool framed: false
            Connections {
                target: copies.framed ? null : copies.Window.window
                function onFrameSwapped() {
                    // The linter of Qt 6.4 takes Qt.callLater for a value, not a method.
                    // qmllint disable
                    Qt.callLater(() => { copies.framed = true })
                    // qmllint enable
                }
            }
            Repeater {
                model: copies.framed ? 2 : 0
                delegate: MeasuringCopy {
                    required property int index
                    model: root.bar
                    glyphsOnly: index === 1
                }
            }
        }

        Strip {
            id: strip
            objectName: "filters-toolbar"
            model: root.bar
            x: 20
            y: 6
            width: parent.width - 40
            glyphsOnly: root.bar.glyphsOnly
            Accessible.role: Accessible.ToolBar
            Accessible.name: root.bar.accessibleName
        }
        onWidthChanged: root.bar.reportAvailableWidth(width)
        Component.onCompleted: root.bar.reportAvailableWidth(width)

        // The open picker's list, made the first time a picker opens and kept from then on: most
        // sessions open none. It is read by its address, so that a start reads none of its views either.
        Loader {
            id: picker
            readonly property bool wanted: root.bar.pickerList !== null
            readonly property Item anchorItem: strip.pickerButton(root.bar.openPicker)
            readonly property bool shown: root.bar.pickerList !== null && root.visible
            active: false
            function make() {
                if (active)
                    return
                active = true
                setSource(ViewAddresses.address("filterPickerPopup"), {
                    anchorItem: anchorItem,
                    list: root.bar.pickerList,
                    visible: shown
                })
                const popup = item as Popup
                popup.closed.connect(() => {
                    const kind = root.bar.openPicker
                    if (kind !== "")
                        root.bar.closePicker(kind)
                })
            }
            onWantedChanged: if (wanted) make()
            Component.onCompleted: if (wanted) make()
        }
        Binding {
            target: picker.item
            when: picker.item !== null
            property: "anchorItem"
            value: picker.anchorItem
        }
        Binding {
            target: picker.item
            when: picker.item !== null
            property: "list"
            value: root.bar.pickerList
        }
        Binding {
            target: picker.item
            when: picker.item !== null
            property: "visible"
            value: picker.shown
        }
    }

    // What the filters hide: an eye, the number, the sentence.
    Item {
        objectName: "filter-summary"
        width: root.width
        visible: root.bar.hasSummary
        opacity: visible ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: Interface.quick } }
        implicitHeight: visible ? summaryRow.implicitHeight + 6 : 0
        Accessible.role: Accessible.StaticText
        Accessible.name: root.bar.summaryNumber + " " + root.bar.summarySentence

        // Made the first time the bar has something to sum up, by its address: hidden, its two lines would
        // still load the footnote's faces for every list's first frame, which draws no other text in them.
        KeptLoader {
            id: summaryRow
            wanted: root.bar.hasSummary
            view: ViewAddresses.address("filterSummaryLine")
            initial: ({ bar: root.bar })
            x: 20
            y: 3
            width: parent.width - 40
        }
        Binding {
            target: summaryRow.item
            when: summaryRow.item !== null
            property: "bar"
            value: root.bar
        }
    }
}
