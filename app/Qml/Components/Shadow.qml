import QtQuick
import QtQuick.Controls.Material.impl as MaterialImpl

// Material's elevation shadow around `source`, drawn straight into the
// scene: three soft boxes under it, as Material's own elevation effect
// draws them, but without the two offscreen layers per item that effect
// renders through (each the item's size plus 100 px on every side). Put it
// in `source` with a negative z so that it lies under the item.
Item {
    id: shadow

    required property Item source
    required property int elevation

    // Offset, blur, spread and opacity of the three boxes of Material's
    // elevations 0 to 2.
    readonly property var boxes: [
        [[0, 0, 0, 0], [0, 0, 0, 0], [0, 0, 0, 0]],
        [[1, 3, 0, 0.2], [1, 1, 0, 0.14], [2, 1, -1, 0.12]],
        [[1, 5, 0, 0.2], [2, 2, 0, 0.14], [3, 1, -2, 0.12]]
    ][Math.max(0, Math.min(elevation, 2))]

    component Box: MaterialImpl.BoxShadow {
        required property var box

        offsetY: box[0]
        blurRadius: box[1]
        spreadRadius: box[2]
        color: Qt.rgba(0, 0, 0, box[3])
        source: shadow.source
    }

    anchors.fill: source
    visible: elevation > 0

    Box {
        box: shadow.boxes[0]
    }

    Box {
        box: shadow.boxes[1]
    }

    Box {
        box: shadow.boxes[2]
    }
}
