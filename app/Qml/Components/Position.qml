import QtQuick
import "Position" as CPosition
import "Bottom.js" as Bottom

// The geodetic position editor: latitude and longitude in degrees, minutes
// and seconds with a hemisphere each, and the altitude. Every field writes
// straight into the position model when its edit is committed; the model
// decides what it accepts and the fields show its values again. The editor
// is as high as its last visible child reaches.
Item {
    id: position

    required property var model
    required property var stack
    readonly property var lastChild: Bottom.lastShown(position)

    height: Bottom.of(lastChild)

    CPosition.Geo {
        anchors.top: parent.top
        anchors.topMargin: 4
        model: position.model
        stack: position.stack
    }
}
