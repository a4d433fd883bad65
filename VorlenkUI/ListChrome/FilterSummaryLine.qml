// The filter bar's line of what the filters hide: an eye, the number, the sentence. Read the first time
// the bar has something to sum up. Layout and bindings only.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.Design
import Vorlenk.ListChrome

RowLayout {
    id: line
    required property FiltersToolbarModel bar

    spacing: 6
    SymbolIcon {
        name: "eye.slash"
        size: 12
        color: Qt.rgba(line.palette.windowText.r, line.palette.windowText.g, line.palette.windowText.b, 0.3)
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 4
        Label {
            objectName: "filter-summary-number"
            textFormat: Text.PlainText
            text: line.bar.summaryNumber
            font.pixelSize: Chrome.footnote.pixelSize
            font.weight: Font.DemiBold
            color: Chrome.secondary
        }
        Label {
            objectName: "filter-summary-sentence"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: line.bar.summarySentence
            font.pixelSize: Chrome.footnote.pixelSize
            elide: Text.ElideRight
            color: Chrome.tertiary
        }
    }
}
