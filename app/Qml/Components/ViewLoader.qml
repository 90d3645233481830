import QtQuick

// Loads one view from `view` with the property map `props` when it is made,
// or, when `deferred`, the first time the loader is on the screen: the pages
// of a device are all made when it connects, and a deferred panel of a page
// never opened costs nothing. `hidden` true unloads the view; false loads it
// again (a deferred one when it is next shown).
Loader {
    id: loader

    required property url view
    required property var props
    property bool hidden: false
    property bool deferred: false
    property bool waiting: false

    function reload() {
        waiting = !hidden && deferred && !visible
        if (hidden)
            source = ""
        else if (!waiting)
            setSource(view, props)
    }

    onHiddenChanged: reload()
    onVisibleChanged: {
        if (visible && waiting)
            reload()
    }
    Component.onCompleted: reload()
}
