import QtQuick
import "." as C

// A vertically scrolling area that loads one view from `source` with the
// property map `props` (ViewLoader): when it is created, or first shown
// when `deferred`, and on every change of `hideBlock` (true unloads). With
// `dynamicHeight` the view keeps its own height and the area scrolls over
// it; without, the view gets the area's height.
Flickable {
    id: block

    required property url source
    required property var props
    property bool dynamicHeight: true
    property bool hideBlock: false
    property bool deferred: false

    clip: true
    flickableDirection: Flickable.VerticalFlick
    contentWidth: width
    contentHeight: loader.item ? loader.item.height : loader.height

    C.ViewLoader {
        id: loader

        width: block.width
        height: block.dynamicHeight ? undefined : block.height
        view: block.source
        props: block.props
        hidden: block.hideBlock
        deferred: block.deferred
    }
}
