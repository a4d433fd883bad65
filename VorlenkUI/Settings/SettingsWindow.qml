// The Settings window: its tabs, the pane of the chosen tab, and the Quick Entry pane. Layout and bindings
// only; the texts, states and what a key press does while recording are the settings models'.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.Design
import Vorlenk.Settings

ApplicationWindow {
    id: window
    required property SettingsWindowModel settings
    objectName: "settings-window"
    title: window.settings.title
    // Wide enough for every tab's whole title, never narrower than the panes' own width.
    readonly property int shownWidth: Math.max(window.settings.width, Math.ceil(tabs.contentWidth))
    width: shownWidth
    minimumWidth: shownWidth
    maximumWidth: shownWidth
    // One height for every tab, the room of the tallest pane in the face the panes draw with; a pane taller
    // than its room scrolls.
    readonly property int shownHeight: window.settings.windowHeight(Math.ceil(tabs.implicitHeight),
                                                                    Screen.desktopAvailableHeight,
                                                                    paneFace.lineSpacing)
    height: shownHeight
    minimumHeight: shownHeight
    maximumHeight: shownHeight
    visible: false
    // It opens with its first control, the chosen tab, holding the keyboard, so a screen reader tells
    // where it is and the arrows move between the tabs at once.
    onVisibleChanged: {
        if (!visible)
            window.settings.paneHidden()
        else if (tabs.currentItem)
            tabs.currentItem.forceActiveFocus()
    }

    FontMetrics {
        id: paneFace
        font: window.font
    }

    ColumnLayout {
        id: layout
        anchors.fill: parent
        spacing: 0
        // Holds the keyboard when no control does, so that Escape and Ctrl+W close the window from anywhere.
        focus: true
        Keys.onPressed: (event) => {
            if (window.settings.closesWindow(event.key, event.modifiers)) {
                event.accepted = true
                window.close()
            }
        }

        TabBar {
            id: tabs
            objectName: "settings-tabs"
            Accessible.name: window.title
            Layout.fillWidth: true
            currentIndex: window.settings.selectedTab
            onCurrentIndexChanged: window.settings.selectedTab = currentIndex

            Repeater {
                model: window.settings.tabs

                delegate: TabButton {
                    id: tab
                    required property var modelData
                    objectName: "settings-tab-" + tab.modelData.value
                    // A share of the panes' width, not of the bar's: the window, and so the bar, widens to
                    // the tabs' widths.
                    width: Math.max(implicitWidth, window.settings.width / Math.max(1, tabs.count))
                    text: tab.modelData.title
                    Accessible.name: text
                }
            }
        }

        // The chosen pane, scrolled when it is taller than the window's room for it.
        ScrollView {
            id: scroller
            objectName: "settings-pane-scroller"
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: availableWidth
            contentHeight: paneLoader.active ? paneLoader.implicitHeight : quickEntryPane.implicitHeight
            clip: true
            ScrollBar.vertical.policy: contentHeight > availableHeight ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            readonly property DesktopWheel wheel: DesktopWheel { target: scroller }

            Loader {
                id: paneLoader
                width: scroller.availableWidth
                active: window.settings.selectedTabValue !== "quickEntry"
                visible: active
                // The chosen pane's view, made from its file and handed its model: a loader of Qt 6.4 cannot
                // make a component bound to this file.
                readonly property string view: {
                    switch (window.settings.selectedTabValue) {
                    case "general": return "GeneralSettingsPane.qml"
                    case "account": return "AccountSettingsPane.qml"
                    case "notifications": return "NotificationSettingsPane.qml"
                    case "remindersImport": return "RemindersImportPane.qml"
                    case "attachments": return "AttachmentsPane.qml"
                    case "calendar": return "CalendarPane.qml"
                    }
                    return ""
                }
                function show() {
                    const panes = {
                        "GeneralSettingsPane.qml": window.settings.generalPane,
                        "AccountSettingsPane.qml": window.settings.accountPane,
                        "NotificationSettingsPane.qml": window.settings.notificationsPane,
                        "RemindersImportPane.qml": window.settings.remindersImportPane,
                        "AttachmentsPane.qml": window.settings.attachmentsPane,
                        "CalendarPane.qml": window.settings.calendarPane
                    }
                    if (view !== "")
                        setSource(view, { pane: panes[view] })
                    else
                        source = ""
                }
                onViewChanged: show()
                Component.onCompleted: show()
            }

            Pane {
                id: quickEntryPane
                objectName: "settings-quick-entry"
                width: scroller.availableWidth
                padding: 16
                visible: window.settings.selectedTabValue === "quickEntry"

                ColumnLayout {
                    anchors.fill: parent
                    spacing: 10

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 8

                        Label {
                            textFormat: Text.PlainText
                            text: window.settings.hotKeyLabel
                            Layout.fillWidth: true
                        }
                        Button {
                            id: recorder
                            objectName: "settings-hotkey-recorder"
                            Layout.minimumWidth: 120
                            text: window.settings.recorderLabel
                            enabled: window.settings.hotKeyAvailable
                            checkable: false
                            highlighted: window.settings.recording
                            Accessible.name: window.settings.hotKeyLabel
                            Accessible.description: text
                            onClicked: window.settings.toggleRecording()
                            Keys.onPressed: (event) => {
                                event.accepted = window.settings.recordKey(event.key, event.modifiers, event.text)
                            }
                        }
                        Button {
                            objectName: "settings-hotkey-clear"
                            visible: window.settings.offersClear
                            text: "\u2715"
                            flat: true
                            Accessible.name: window.settings.clearLabel
                            ToolTip.visible: hovered
                            ToolTip.text: window.settings.clearLabel
                            onClicked: window.settings.clearHotKey()
                        }
                    }
                    Label {
                        objectName: "settings-hotkey-error"
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        visible: text.length > 0
                        text: window.settings.hotKeyError
                        color: "#c62828"
                        wrapMode: Text.Wrap
                        Accessible.role: Accessible.AlertMessage
                        Accessible.name: text
                    }
                    Label {
                        objectName: "settings-hotkey-note"
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        text: window.settings.hotKeyNote
                        wrapMode: Text.Wrap
                        font.pixelSize: Chrome.caption2.pixelSize
                        opacity: 0.7
                    }
                    MenuSeparator {
                        Layout.fillWidth: true
                    }
                    Switch {
                        objectName: "settings-menubar-toggle"
                        Layout.fillWidth: true
                        text: window.settings.menuBarExtraLabel
                        checked: window.settings.showMenuBarExtra
                        onToggled: window.settings.showMenuBarExtra = checked
                        Accessible.name: text
                    }
                }
            }
        }
    }

    FocusRingLayer {}
}
