pragma ComponentBehavior: Bound
import QtQuick

// One widget on the desktop: a frameless window of the widget's size, kept where the user drops it.
// A click opens the widget's link; a drag moves it; the context menu (or the menu key) changes its
// size, removes it or ends the widget host.
Window {
    id: window

    required property var widget
    // How every widget is drawn: the appearance's card and inks, and its corners.
    required property var look
    // The widget's menu, a window of its own beside this one.
    required property var menu
    readonly property var content: widget.content
    readonly property var metrics: widget.metrics

    readonly property bool dark: look.dark
    readonly property color ink: look.ink
    readonly property color card: look.card
    readonly property color accent: look.accent

    // Its place, size, layer and whether it shows are the host's: set before the window first shows, the
    // same way for every widget.
    color: window.look.windowColor
    title: widget.displayName

    // Saved once the window has come to rest, not on every step of a drag.
    onXChanged: settle.restart()
    onYChanged: settle.restart()
    Timer {
        id: settle
        interval: 400
        onTriggered: window.widget.moveTo(window.x, window.y)
    }

    Rectangle {
        id: surface
        objectName: "widget-surface"
        anchors.fill: parent
        radius: window.look.cornerRadius
        color: window.card
        border.color: Qt.rgba(window.ink.r, window.ink.g, window.ink.b, 0.08)
        activeFocusOnTab: true
        focus: true
        Accessible.role: Accessible.Button
        Accessible.name: window.widget.displayName
        Accessible.onPressAction: window.widget.open(window.content.link)
        Keys.onReturnPressed: window.widget.open(window.content.link)
        Keys.onSpacePressed: window.widget.open(window.content.link)
        Keys.onMenuPressed: window.menu.popup(surface.mapToGlobal(16, 16))

        MouseArea {
            id: drag
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            property point pressedAt
            property bool moving: false
            onPressed: mouse => {
                pressedAt = Qt.point(mouse.x, mouse.y)
                moving = false
            }
            onPositionChanged: mouse => {
                if (moving || !(mouse.buttons & Qt.LeftButton))
                    return
                if (Math.abs(mouse.x - pressedAt.x) + Math.abs(mouse.y - pressedAt.y) < 6)
                    return
                moving = true
                if (!window.startSystemMove()) {
                    window.x += mouse.x - pressedAt.x
                    window.y += mouse.y - pressedAt.y
                }
            }
            onClicked: mouse => {
                if (mouse.button === Qt.RightButton)
                    window.menu.popup(surface.mapToGlobal(mouse.x, mouse.y))
                else if (!moving)
                    window.widget.open(window.content.link)
            }
        }

        Loader {
            id: body
            anchors.fill: parent
            anchors.margins: window.metrics.padding
            readonly property string view: window.content.placeholder ? "PlaceholderView.qml"
                  : window.content.kind === "today" ? "TodayWidget.qml"
                  : window.content.kind === "inbox" ? "InboxCountWidget.qml"
                  : window.content.kind === "forecast" ? "ForecastWidget.qml"
                  : "SummaryWidget.qml"
            // The views read the widget, its content and the inks through the window handed to them.
            function show() {
                setSource(view, { host: window })
            }
            onViewChanged: show()
            Component.onCompleted: show()
        }
    }
}
