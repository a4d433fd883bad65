// A paragraph or heading of a rendered note: its rich text, in the block's font. Layout and bindings only.
import QtQuick

Text {
    id: paragraph
    // The block as the note's rendering made it.
    required property var entry
    text: paragraph.entry.html
    textFormat: Text.RichText
    wrapMode: Text.Wrap
    font: paragraph.entry.font
    color: palette.windowText
    linkColor: palette.link
    Accessible.role: paragraph.entry.isHeading ? Accessible.Heading : Accessible.StaticText
    onLinkActivated: (link) => Qt.openUrlExternally(link)
}
