// A loader for a view or sheet that most sessions never show: its item is made the first time it is
// wanted and kept from then on, so that showing it again keeps its state and costs nothing.
import QtQuick

Loader {
    // True while the item is to be shown; once true, the item is made and stays.
    property bool wanted: false

    active: false
    onWantedChanged: if (wanted) active = true
    Component.onCompleted: if (wanted) active = true
}
