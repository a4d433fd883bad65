// The cue colour panel of an area: the 40 swatches ten to a row, a custom colour and "No Cue". A swatch
// or "No Cue" closes the panel; a custom colour leaves it open.
import QtQuick
import Vorlenk.Design
import Vorlenk.Sidebar

PickerSurface {
    id: picker
    required property AreaCueChoices choices
    required property string areaKey
    objectName: "area-cue-picker"
    padding: 12

    contentItem: AreaCuePickerContent {
        choices: picker.choices
        areaKey: picker.areaKey
        active: picker.visible
        onDismiss: picker.close()
    }
}
