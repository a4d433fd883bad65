// A row's count pill: number segments in one capsule (overdue in red in front of the total), spoken as
// one text. Absent when the model gives no segments.
import QtQuick
import Vorlenk.Design
import Vorlenk.Sidebar

SidebarCountPillItem {
    property string spoken: ""

    visible: hasSegments
    font: Chrome.countPill
    base: palette.base
    ink: palette.windowText
    highlight: palette.highlight
    Accessible.role: Accessible.StaticText
    Accessible.name: spoken
}
