// The button beside Today's and a plan's title that opens the Today slot menu, by click or by Space.
import QtQuick
import QtQuick.Controls
import Vorlenk.Design
import Vorlenk.Shell

FlatButton {
    required property WindowTitleBarModel model

    objectName: "view-title-slot-menu"
    symbol: "chevron.down"
    Accessible.name: model.slotMenuLabel
    ToolTip.text: model.slotMenuLabel
    ToolTip.visible: hovered
    ToolTip.delay: 600
}
