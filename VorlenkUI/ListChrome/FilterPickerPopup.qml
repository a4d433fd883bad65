// The list of a filter bar's pull-down picker: its entries (indent, colour dot, group separators, a
// check at the current choice), one click or the arrow keys and Return to pick, Escape to close; a long
// list puts a filter field above the rows. Layout and bindings only: the list model decides.
import QtQuick
import QtQuick.Controls
import Vorlenk.Design

PickerSurface {
    id: picker
    property PickerList list: null

    objectName: "filter-picker"

    onOpened: rows.begin()

    contentItem: PickerListView {
        id: rows
        list: picker.list
        listName: "filter-picker-list"
    }
}
