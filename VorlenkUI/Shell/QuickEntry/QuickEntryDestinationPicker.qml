// The quick-entry panel's destination picker: the lists, areas and projects of the picker list, one
// click (or the arrow keys and Return) to pick, Escape to close. A long list puts a filter field above
// the rows, which takes the keyboard: typing filters, the arrows and Return still drive the list.
// Layout and bindings only.
pragma ComponentBehavior: Bound
import QtQuick
import Vorlenk.Design

PickerSurface {
    id: picker
    property PickerList list: null
    signal chosen()

    objectName: "quick-entry-destination-picker"
    // The panel grows to hold the open picker.
    staysWithWindow: true

    Connections {
        target: picker.list
        function onPicked() { picker.chosen(); picker.close() }
        function onCloseRequested() { picker.close() }
    }

    onOpened: (contentItem as PickerListView).begin()

    contentItem: PickerListView {
        list: picker.list
        listName: "quick-entry-destination-list"
    }
}
