// A picker section of the General pane: its label and choices, and the footnote under them. Layout and
// bindings only; the options and the choice are the pane model's.
import QtQuick
import QtQuick.Controls
import Vorlenk.Design
import QtQuick.Layouts
import Vorlenk.Settings

SettingsSection {
    id: picker
    required property int index
    required property GeneralSettingsPaneModel pane
    // The section's entry in the pane's sections, at that position, as the choices stand.
    readonly property var section: picker.pane.sections[picker.index]
    footer: picker.section.footer
    RowLayout {
        Layout.fillWidth: true
        Label { textFormat: Text.PlainText; text: picker.section.label; Layout.fillWidth: true }
        LabelledComboBox {
            objectName: picker.section.accessibilityId
            model: picker.section.options
            currentIndex: picker.section.selected
            Accessible.name: picker.section.label
            onActivated: (option) => picker.pane.choose(picker.index, option)
        }
    }
}
