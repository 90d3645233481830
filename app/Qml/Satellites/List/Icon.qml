import QtQuick
import "." as SatellitesList

// The cell of a table row's system icon, at the row's left edge and as high
// as the row; the page gives its width.
Item {
    property alias source: image.source

    anchors.left: parent ? parent.left : undefined
    height: parent ? parent.height : 0

    SatellitesList.Image {
        id: image
    }
}
