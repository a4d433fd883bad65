// The symbol at the leading edge of a list row (a logbook or trash row's kind): the system symbol as tall
// as the row's title, in the secondary ink. Assistive technology skips it; the row says what it is.
import QtQuick
import Vorlenk.Design
import Vorlenk.RowParts

Item {
    id: root
    property string name: ""
    property color ink: RowPartStyle.secondary(palette.windowText)
    implicitWidth: RowPartStyle.leadingSymbolSize + 2
    implicitHeight: RowPartStyle.leadingSymbolSize + 2
    Accessible.ignored: true

    SymbolIcon {
        objectName: "row-leading-symbol"
        anchors.centerIn: parent
        name: root.name
        size: RowPartStyle.leadingSymbolSize
        color: root.ink
    }
}
