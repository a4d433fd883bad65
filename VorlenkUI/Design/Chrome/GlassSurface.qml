// The ground of a floating surface (quick entry, quick find, the status and undo toasts): the regular
// material cut in the surface's shape, with a faint edge. The shape's radius and both inks are the
// material's.
import QtQuick
import Vorlenk.Design

Rectangle {
    id: glass
    // "rectangle", "rounded" (with `corner`) or "capsule".
    property string shape: "rectangle"
    property real corner: 0
    property color ground: palette.window
    property bool dark: ground.hslLightness < 0.5

    radius: ChromeMaterial.cornerRadius(shape, width, height, corner)
    color: ChromeMaterial.regularMaterial(ground, dark)
    border.width: 1
    border.color: ChromeMaterial.edge(palette.windowText)
}
