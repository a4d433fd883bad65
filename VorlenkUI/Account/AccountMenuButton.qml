// The account menu: a button whose glyph tells whether the workspace is local or bound to an account
// and whether sync needs attention, and a popup of the model's entries (sections, the status line,
// buttons and the sweep options). Layout and bindings only: texts, order, enabled states and the glyph
// come from the account menu model.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vorlenk.Account
import Vorlenk.Design

Item {
    id: root
    required property AccountMenuModel menu
    // The smallest width and height of the button's hit area.
    property real minimumTarget: 28

    // Whether the menu's popup is open.
    readonly property bool menuShown: popup.item !== null && (popup.item as Popup).visible

    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight

    ToolButton {
        id: button
        objectName: "account-menu"
        anchors.fill: parent
        implicitWidth: Math.max(root.minimumTarget, content.implicitWidth + 16)
        implicitHeight: Math.max(root.minimumTarget, content.implicitHeight + 8)
        activeFocusOnTab: true
        Accessible.role: Accessible.ButtonMenu
        Accessible.name: root.menu.accessibleName
        Accessible.description: root.menu.accessibleHint
        // The pointer resting on it names it, on every platform, but not over the open menu, whose last
        // entries stand just above the button.
        hoverEnabled: true
        ToolTip.visible: hovered && !root.menuShown
        ToolTip.text: root.menu.accessibleName
        onClicked: popup.open()
        Keys.onReturnPressed: popup.open()
        Keys.onEnterPressed: popup.open()
        Keys.onSpacePressed: popup.open()

        // The ids inside make this content built at once rather than deferred, as it always was.
        // qmllint disable deferred-property-id
        contentItem: Row {
            id: content
            spacing: 6
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: root.menu.glyphSymbol
                size: 16
                color: root.menu.glyphColor
            }
            Label {
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
                text: root.menu.label
            }
        }
        // qmllint enable deferred-property-id
    }

    // The popup is made the first time the button opens it, and kept: read by its address, as a component
    // written in place would be made, and its views read, with the window's first frame.
    Loader {
        id: popup
        active: false
        function open() {
            if (!popup.active) {
                popup.setSource(ViewAddresses.address("accountMenuPopup"), { menu: root.menu, owner: root })
                popup.active = true
            }
            (popup.item as Popup).open()
        }
    }
}
