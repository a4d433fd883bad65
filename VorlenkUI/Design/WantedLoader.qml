// A loader of a view by its address (`view`), made with the properties of `initial` while it is wanted
// and let go when it no longer is, so that each time it is wanted again it starts afresh. A view the
// window keeps once made takes a KeptLoader instead.
import QtQuick

Loader {
    // True while the view is to be there.
    property bool wanted: false
    property string view: ""
    // The view's properties as it is made, its required ones among them.
    property var initial: ({})

    active: false
    function follow() {
        if (wanted === active)
            return
        active = wanted
        if (wanted)
            setSource(view, initial)
    }
    onWantedChanged: follow()
    Component.onCompleted: follow()
}
