// A loader for a view or sheet that most sessions never show: its item is made the first time it is
// wanted and kept from then on, so that showing it again keeps its state and costs nothing.
//
// Given a view's address (`view`) instead of a component, the view's file is read only then too, made
// with the properties of `initial`: a component written in place has every view it names read with the
// window's own view, before the window's first frame, shown or not.
import QtQuick

Loader {
    // True while the item is to be shown; once true, the item is made and stays.
    property bool wanted: false
    // The view's address, read the first time it is wanted; empty for a loader of a component.
    property string view: ""
    // The view's properties as it is made, its required ones among them.
    property var initial: ({})

    active: false
    // Until it is made it holds nothing to show: hidden, it is no item of the window's frames to walk.
    visible: active
    function make() {
        if (active)
            return
        active = true
        if (view !== "")
            setSource(view, initial)
    }
    onWantedChanged: if (wanted) make()
    Component.onCompleted: if (wanted) make()
}
