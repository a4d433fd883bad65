// The bar above the Review page's project: when it was last reviewed, previous and next project, and
// Mark as Reviewed, on the tint of the project's review group.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.Design
import Vorlenk.LogbookReview

Rectangle {
    id: reviewBar
    required property ReviewBarModel bar
    readonly property color secondaryInk: Qt.rgba(palette.windowText.r, palette.windowText.g,
                                                  palette.windowText.b, 0.6)

    objectName: "review-bar"
    color: bar.tint
    implicitHeight: row.implicitHeight + 12
    Accessible.role: Accessible.ToolBar
    Accessible.name: bar.lastReviewedText

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        anchors.topMargin: 6
        anchors.bottomMargin: 6
        spacing: 8

        PaintedIcon {
            Layout.preferredWidth: 16
            Layout.preferredHeight: 16
            glyph: "symbol:eye"
            ink: reviewBar.secondaryInk
        }
        Label {
            objectName: "review-bar-last-reviewed"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: reviewBar.bar.lastReviewedText
            color: reviewBar.secondaryInk
            elide: Text.ElideRight
        }
        FlatButton {
            objectName: "review-previous"
            enabled: reviewBar.bar.canSelectPrevious
            symbol: "chevron.up"
            Accessible.name: reviewBar.bar.previousLabel
            ToolTip.visible: hovered
            ToolTip.text: reviewBar.bar.previousLabel
            onClicked: reviewBar.bar.selectPrevious()
        }
        FlatButton {
            objectName: "review-next"
            enabled: reviewBar.bar.canSelectNext
            symbol: "chevron.down"
            Accessible.name: reviewBar.bar.nextLabel
            ToolTip.visible: hovered
            ToolTip.text: reviewBar.bar.nextLabel
            onClicked: reviewBar.bar.selectNext()
        }
        FlatButton {
            objectName: "review-mark-reviewed"
            role: Chrome.Action
            text: reviewBar.bar.markReviewedLabel
            onClicked: reviewBar.bar.markReviewed()
        }
    }
}
