// The cue colour panel of an area: the 40 swatches ten to a row, a custom colour and "No Cue". A swatch
// or "No Cue" closes the panel; a custom colour leaves it open.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.Design

PickerSurface {
    id: picker
    required property QtObject sidebar
    required property string areaKey
    objectName: "area-cue-picker"
    padding: 12

    contentItem: AreaCuePickerContent {
        host: picker.sidebar
        areaKey: picker.areaKey
        active: picker.visible
        onDismiss: picker.close()
    }
}
