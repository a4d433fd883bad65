// The one-point rule between groups of controls inside a picker surface.
import QtQuick
import Vorlenk.Design

Rectangle {
    implicitHeight: PickerSurfaceInk.hairlineHeight
    height: implicitHeight
    color: PickerSurfaceInk.stroke
    Accessible.ignored: true
}
