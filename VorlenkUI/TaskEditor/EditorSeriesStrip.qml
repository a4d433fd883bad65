// The strip of the edited task's series, whose chips are the editor's fields too: Tab through them keeps
// the editor open. Made by the editor only while the task is in a running series.
import QtQuick
import Vorlenk.RepeatEditor
import Vorlenk.TaskEditor

FocusScope {
    id: root
    required property TaskEditor editor

    implicitHeight: series.implicitHeight
    onActiveFocusChanged: activeFocus ? root.editor.focusGained("seriesStrip") : root.editor.focusLost("seriesStrip")
    SeriesStripView {
        id: series
        width: root.width
        strip: root.editor.seriesStrip
    }
}
