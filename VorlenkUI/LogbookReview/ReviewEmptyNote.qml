// What the Review page says over its empty list while no project in the queue is chosen. Layout and
// bindings only; the texts come from the review bar's model.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.Design
import Vorlenk.LogbookReview

ColumnLayout {
    id: note
    required property ReviewBarModel bar
    objectName: "review-content-empty"
    spacing: 6
    Accessible.role: Accessible.StaticText
    Accessible.name: note.bar.emptyTitle + ", " + note.bar.emptyHint
    Label {
        textFormat: Text.PlainText
        Layout.alignment: Qt.AlignHCenter
        text: note.bar.emptyTitle
        font.weight: Font.DemiBold
        font.pixelSize: Chrome.heading.pixelSize
    }
    Label {
        textFormat: Text.PlainText
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: note.bar.emptyHint
        opacity: 0.6
    }
}
