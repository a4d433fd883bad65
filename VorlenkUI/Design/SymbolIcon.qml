// One system symbol from the resources, drawn in one ink at a square size. Draws nothing without a name.
import QtQuick
import Vorlenk.Design

SymbolIconItem {
    id: root
    property real size: 11

    implicitWidth: name === "" ? 0 : size
    implicitHeight: name === "" ? 0 : size
    visible: name !== ""
}
