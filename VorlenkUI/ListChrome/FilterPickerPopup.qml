// The list of a filter bar's pull-down picker: its entries (indent, colour dot, group separators, a
// check at the current choice), one click or the arrow keys and Return to pick, Escape to close; a long
// list puts a filter field above the rows. Layout and bindings only: the list model decides.
import QtQuick
import Vorlenk.Design

PickerSurface {
    id: picker
    property PickerList list: null

    objectName: "filter-picker"

    onOpened: rows.begin()

    // The ids inside make this content built at once rather than deferred, as it always was.
    // qmllint disable deferred-property-id
    contentItem: PickerListView {
        id: rows
        list: picker.list
        listName: "filter-picker-list"
    }
    // qmllint enable deferred-property-id
}
