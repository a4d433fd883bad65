// One task row: the completion ring, the title line (a later start date, the title, subtask badge and
// fold, away chip), then, as the row's layout says: on one line the tag chips, notes badge and badges
// follow the title and the context sits under it; on two lines the context, chips and badges make the
// second line; at large text sizes the title wraps and the chips and badges flow under it. While the
// task is open the title is a field: Return saves it, Escape drops it. Layout, bindings and motion only.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.Design
import Vorlenk.Popovers
import Vorlenk.RowParts
import Vorlenk.TaskList
import Vorlenk.TaskRow

Item {
    id: row
    required property taskListEntry entry
    required property TaskListViewModel list
    property bool editing: false
    // A task or project is being dragged in the window: the schedule button stays down.
    property bool dragging: false

    readonly property real padding: list.compact ? 2 : 5
    readonly property real spacing: list.compact ? 8 : 10
    readonly property real ringSize: list.compact ? 18 : 20
    // The title's face and size under the reading font, from the row's model.
    readonly property real titleSize: entry.titleSize
    readonly property string titleFamily: entry.titleFamily
    readonly property real chipSize: list.compact ? 10 : 11
    // The chrome's inks rather than the palette's: every item that reads its palette makes one of its own.
    readonly property color secondary: Chrome.secondary
    readonly property string layout: entry.layout
    readonly property bool singleLine: layout === "singleLine"
    readonly property bool twoLine: layout === "twoLine"
    readonly property bool largeText: layout === "accessibility"
    readonly property string secondLine: entry.secondLine
    readonly property real blockPadding: entry.blockPadding
    readonly property var badgeList: entry.badges
    readonly property var chipList: entry.tagChips
    readonly property real badgeFont: entry.badgeFontSize

    // Held-back decorations: a row returning from its editor shows its badges, chips, context and start
    // badge only once it has come to rest, faded in; the rules of each step are the list model's.
    readonly property bool arrives: entry.decorationsArrive
    readonly property bool landed: entry.decorationsLanded
    property bool arrivalShown: false
    property bool arrivalFading: false
    readonly property bool decorationsShown: !arrives || arrivalShown
    property real decorationsOpacity: decorationsShown ? 1 : 0
    function arrival(event) {
        const step = list.arrivalStep(event, arrives, landed)
        if (step === "show") {
            arrivalFading = false
            arrivalShown = true
        } else if (step === "hide") {
            arrivalFading = false
            arrivalShown = false
        } else if (step === "fade") {
            arrivalFading = false
            arrivalShown = false
            // The linter of Qt 6.4 takes Qt.callLater for a value, not a method.
            // qmllint disable
            Qt.callLater(() => { row.arrivalFading = true; row.arrivalShown = true })
            // qmllint enable
        }
    }
    onArrivesChanged: arrival("arrives")
    onLandedChanged: arrival("landed")
    Component.onCompleted: arrival("appear")
    Behavior on decorationsOpacity {
        enabled: row.arrivalFading
        NumberAnimation { duration: Interface.standard; easing.type: Easing.OutQuad }
    }

    function badgeToggled(kind) {
        if (kind === "notes")
            list.revealNotes(entry.id)
        else if (kind === "attachments")
            list.toggleAttachments(entry.id)
    }

    // Passive rows carry their own identifiers: a context parent's and a logged task's.
    objectName: entry.rowIdentifier
    implicitHeight: Math.max(ringSize, textBlock.implicitHeight + 2 * blockPadding) + 2 * padding + 8

    CompletionRing {
        id: ring
        objectName: "completion-ring"
        x: 0
        // Level with the title line; centred on the whole text block at large text sizes.
        y: row.largeText ? textBlock.y + (textBlock.height - height) / 2
                         : textBlock.y + titleLine.y + (titleLine.height - height) / 2
        width: row.ringSize
        height: row.ringSize
        ringState: row.entry.ringState
        flagged: row.entry.ringFlagged
        someday: row.entry.ringSomeday
        badge: row.entry.ringBadge
        ink: Chrome.primary
        shown: row.entry.ringCompletion
        doneShown: row.entry.ringDone ? 1 : 0
        enabled: row.entry.enabled
        Behavior on shown {
            NumberAnimation { duration: Interface.quick; easing.type: Easing.OutQuad }
        }
        Behavior on doneShown {
            NumberAnimation { duration: Interface.quick; easing.type: Easing.OutQuad }
        }
        onClicked: row.list.toggleComplete(row.entry.id)
        Accessible.role: Accessible.Button
        Accessible.name: row.entry.ringLabel
        Accessible.description: row.entry.ringValue
        Accessible.onPressAction: row.list.toggleComplete(row.entry.id)
    }

    ColumnLayout {
        id: textBlock
        anchors.left: ring.right
        anchors.leftMargin: row.spacing
        anchors.right: parent.right
        y: row.padding + 4 + row.blockPadding
        spacing: row.largeText ? 4 : row.twoLine ? 2 : 1

        RowLayout {
            id: titleLine
            Layout.fillWidth: true
            spacing: 6

            // A start after today, before the title. This and the row's other decorations are made only
            // on rows that show them: most rows show few, and each costs about as much as the title.
            PartSlot {
                active: !row.editing && row.entry.leadingBadgeCount > 0

                TaskBadges {
                    objectName: "title-defer"
                    opacity: row.decorationsOpacity
                    badges: row.entry.leadingBadges
                    fontSize: row.badgeFont
                }
            }
            Text {
                id: title
                objectName: "task-title"
                visible: !row.editing
                // The title takes its width first and is cut only when the line runs out; at large text
                // sizes it wraps instead.
                Layout.preferredWidth: implicitWidth
                // At large sizes the title takes the line up to its own unwrapped width and wraps beyond it.
                Layout.maximumWidth: row.largeText ? Math.ceil(titleMetrics.advanceWidth) + 1 : Infinity
                Layout.minimumWidth: 24
                Layout.fillWidth: row.largeText
                // Wrapped, the title is as tall as its lines at the width it was given.
                Layout.preferredHeight: row.largeText ? contentHeight : -1
                text: row.entry.title
                elide: row.largeText ? Text.ElideNone : Text.ElideRight
                wrapMode: row.largeText ? Text.Wrap : Text.NoWrap
                maximumLineCount: row.largeText ? 1000 : 1
                font.family: row.titleFamily
                font.pixelSize: row.titleSize
                font.weight: row.entry.titleWeight
                font.strikeout: row.entry.struck
                color: row.entry.titleSecondary ? row.secondary : Chrome.primary
                Accessible.name: text

                // Measured only where the title wraps: elsewhere this would shape every title twice.
                TextMetrics {
                    id: titleMetrics
                    font: title.font
                    text: row.largeText ? title.text : ""
                }
            }

            // The title field exists only while the row is open: most rows are never edited.
            PartSlot {
                active: row.editing

                TextField {
                    objectName: "task-title-field"
                    Layout.fillWidth: true
                    text: row.entry.draft
                    placeholderText: row.entry.title
                    font.family: row.titleFamily
                    font.pixelSize: row.titleSize
                    leftPadding: 2
                    topPadding: 0
                    bottomPadding: 0
                    background: null
                    Accessible.name: row.entry.title
                    onAccepted: row.list.commitTitle(row.entry.id, text)
                    Keys.onEscapePressed: row.list.cancelEdit(row.entry.id)
                    Component.onCompleted: forceActiveFocus()
                }
            }

            // The subtask badge, then the fold control beside it.
            PartSlot {
                active: row.entry.subtaskText !== ""

                RowPill {
                    objectName: "badge-subtasks"
                    text: row.entry.subtaskText
                    Accessible.name: row.entry.subtaskLabel
                }
            }
            // The fold control and the notes badge below are made only on rows that show them.
            PartSlot {
                active: row.entry.chevronLabel !== ""

                ToolButton {
                    objectName: "subtask-toggle"
                    implicitWidth: 16
                    implicitHeight: 16
                    padding: 0
                    contentItem: RowDisclosureChevron {
                        isCollapsed: row.entry.chevronCollapsed
                        size: row.chipSize
                    }
                    background: null
                    onClicked: row.list.toggleCollapse(row.entry.id)
                    Accessible.name: row.entry.chevronLabel
                }
            }
            PartSlot {
                active: row.entry.awayText !== ""

                RowPill {
                    objectName: "away-list-chip"
                    text: row.entry.awayText
                }
            }
            PartSlot {
                active: !row.editing && row.singleLine && row.entry.tagChipCount > 0

                Repeater {
                    model: row.chipList

                    delegate: TagChip {
                        required property var modelData
                        opacity: row.decorationsOpacity
                        chip: modelData
                    }
                }
            }
            PartSlot {
                active: row.entry.notesShown

                ToolButton {
                    objectName: "badge-notes"
                    opacity: row.decorationsOpacity
                    implicitWidth: 18
                    implicitHeight: 16
                    padding: 0
                    flat: true
                    // The notes glyph: the accent while the notes are revealed, the secondary ink otherwise.
                    contentItem: SymbolIcon {
                        objectName: "badge-notes-glyph"
                        name: "text.alignleft"
                        size: row.chipSize
                        color: row.entry.notesAccent ? palette.highlight : row.secondary
                    }
                    background: null
                    onClicked: row.list.revealNotes(row.entry.id)
                    Accessible.name: row.entry.notesLabel
                }
            }
            Item {
                visible: !row.largeText
                Layout.fillWidth: true
                Layout.minimumWidth: 8
            }
            // The trailing badges of a one-line row.
            PartSlot {
                active: row.singleLine && !row.editing && row.entry.badgeCount > 0

                RowLayout {
                    objectName: "row-badges"
                    opacity: row.decorationsOpacity
                    spacing: 6

                    TaskBadges {
                        badges: row.badgeList
                        fontSize: row.badgeFont
                        onToggled: (kind) => row.badgeToggled(kind)
                    }
                }
            }
        }

        PartSlot {
            active: row.singleLine && row.entry.context !== "" && !row.editing

            RowCaption {
                objectName: "task-context"
                opacity: row.decorationsOpacity
                Layout.fillWidth: true
                text: row.entry.context
            }
        }

        // The second line of a two-line row: the context, with the badges beside it while both fit and
        // under it otherwise; or the context, then the tag chips and badges; or those alone. Made only on
        // rows laid out so.
        PartSlot {
            active: row.twoLine && row.secondLine !== "none" && !row.editing

            GridLayout {
                id: secondLine
                objectName: "task-second-line"
                Layout.fillWidth: true
                opacity: row.decorationsOpacity
                readonly property bool besideContext: row.secondLine === "contextWithBadges"
                    && row.list.contextFitsBesideBadges(textBlock.width, secondContext.implicitWidth,
                                                        chipLine.implicitWidth)
                columns: besideContext ? 3 : 1
                columnSpacing: 6
                rowSpacing: 2

                RowCaption {
                    id: secondContext
                    objectName: "task-context"
                    visible: row.secondLine !== "chips"
                    Layout.fillWidth: !secondLine.besideContext
                    Layout.maximumWidth: secondLine.besideContext ? implicitWidth : -1
                    text: row.entry.context
                }
                Item {
                    visible: secondLine.besideContext
                    Layout.fillWidth: true
                    Layout.minimumWidth: 8
                }
                RowLayout {
                    id: chipLine
                    objectName: "task-chip-line"
                    visible: row.secondLine !== "context"
                    spacing: 6

                    Repeater {
                        model: row.twoLine ? row.chipList : []

                        delegate: TagChip {
                            required property var modelData
                            chip: modelData
                        }
                    }
                    TaskBadges {
                        visible: row.entry.badgeCount > 0
                        badges: row.badgeList
                        fontSize: row.badgeFont
                        onToggled: (kind) => row.badgeToggled(kind)
                    }
                }
            }
        }

        // At large text sizes the tag chips and badges flow under the title; made only then.
        PartSlot {
            active: row.largeText && !row.editing && (row.entry.tagChipCount > 0 || row.entry.badgeCount > 0)

            Flow {
                objectName: "task-flow"
                Layout.fillWidth: true
                spacing: 4

                Repeater {
                    id: flowChips
                    model: row.largeText ? row.chipList : []

                    delegate: TagChip {
                        required property var modelData
                        chip: modelData
                    }
                }
                // Flow tops its items; the badges sit centred on the chips' line instead.
                Item {
                    visible: row.entry.badgeCount > 0
                    implicitWidth: flowBadges.implicitWidth
                    implicitHeight: Math.max(flowBadges.implicitHeight,
                                             flowChips.count > 0 && flowChips.itemAt(0) ? flowChips.itemAt(0).height : 0)

                    TaskBadges {
                        id: flowBadges
                        anchors.verticalCenter: parent.verticalCenter
                        badges: row.badgeList
                        fontSize: row.badgeFont
                        onToggled: (kind) => row.badgeToggled(kind)
                    }
                }
            }
        }
    }
    // The schedule button in the gutter and the start-date popover it opens under itself; not on the
    // open row, nor on rows that take no gestures.
    readonly property TaskRowPopoversModel schedule: !editing && entry.enabled && entry.taskId !== ""
                                                     ? list.schedules.forTask(entry.taskId) : null
    // The button and its popover are made the first time the pointer comes over the row (or the popover
    // is opened otherwise) and then kept: most rows on screen are never pointed at, and the part costs
    // more to make than the rest of the row.
    property bool scheduleMade: false
    readonly property bool wantsSchedule: schedule !== null
                                          && (scheduleHover.hovered || schedule.isScheduleOpen || schedule.buttonVisible)
    onWantsScheduleChanged: if (wantsSchedule) scheduleMade = true
    // This handler tells the row's part where the pointer is from its first move over the row: the part's
    // own handler, made later, learns of a pointer already over the row only when it next moves, and
    // would miss it leaving before that. Told twice afterwards, the part keeps the same state.
    HoverHandler {
        id: scheduleHover
        onPointChanged: if (hovered && row.schedule !== null) row.schedule.pointerMoved(point.position.x)
        onHoveredChanged: if (!hovered && row.schedule !== null) row.schedule.pointerLeft()
    }
    // The row's accessibility action "Schedule" while the part is not made yet.
    Item {
        anchors.fill: parent
        visible: row.schedule !== null && !row.scheduleMade
        Accessible.role: Accessible.Row
        Accessible.name: row.schedule !== null ? row.schedule.scheduleLabel : ""
        Accessible.onPressAction: if (row.schedule !== null) row.schedule.openSchedule()
    }
    PartSlot {
        active: row.schedule !== null && row.scheduleMade

        TaskRowPopovers {
            id: popovers
            width: row.width
            height: row.height
            popovers: row.schedule
            gutterOffset: row.list.schedules.gutterOffset(row.list.compact)
            buttonHeight: row.list.schedules.buttonHeight(row.list.compact)
            secondaryInk: palette.windowText
            dragging: row.dragging
            scheduleItem: Item {
                implicitWidth: 268
                implicitHeight: childrenRect.height
                Repeater {
                    model: popovers.open && row.list.schedules.content !== null
                           ? [row.list.schedules.content] : []
                    delegate: DateFieldPopover {
                        required property DateFieldContent modelData
                        width: 268
                        content: modelData
                    }
                }
            }
        }
    }
}
