import QtQuick
import QtQuick.Controls.Material
import "../../../Components" as C

// One check box per satellite system in the system's colour. A left click
// shows or hides the system, a right click shows it alone; the mark
// follows the system list.
//
// Every system stays in sight: the boxes stand one after another with
// their whole names, and a box that would pass the strip's right edge
// starts the next line. A box's name stands right beside its mark, and the
// gap before the next box is three times as wide, so that each name reads
// with its own box. The lines stand in the middle of the strip's height;
// the strip asks for the height of its lines (`implicitHeight`).
Item {
    id: strip

    required property var model
    // The room between one system's name and the next system's mark, and
    // between a mark and its name.
    readonly property int gap: 12
    readonly property int spacingBox: 4
    readonly property int heightLine: 28
    // Bumped as the boxes come and go, so that the places are found again.
    property int built: 0
    // Where each box stands on this strip: {x, line}.
    readonly property var placed: places(width)
    readonly property int lines: placed.length > 0 ? placed[placed.length - 1].line + 1 : 0

    // Where each box would stand on a strip `room` wide.
    function places(room) {
        built
        const out = []
        let x = 0
        let line = 0
        for (let i = 0; i < boxes.count; ++i) {
            const cell = boxes.itemAt(i)
            const width = cell ? cell.widthBox : 0
            if (x > 0 && x + width > room) {
                x = 0
                ++line
            }
            out.push({ "x": x, "line": line })
            x += width + gap
        }
        return out
    }

    // The lines the boxes take on a strip `room` wide.
    function linesFor(room) {
        const found = places(room)
        return found.length > 0 ? found[found.length - 1].line + 1 : 0
    }

    implicitHeight: lines * heightLine

    Repeater {
        id: boxes

        model: strip.model

        onItemAdded: ++strip.built
        onItemRemoved: ++strip.built

        Item {
            id: cell

            required property bool visibleSystem
            required property color colorSystem
            required property string name
            required property int index
            readonly property real widthBox: Math.ceil(box.implicitWidth)
            readonly property var place: index < strip.placed.length ? strip.placed[index] : { "x": 0, "line": 0 }

            x: place.x
            y: (strip.height - strip.implicitHeight) / 2 + place.line * strip.heightLine
            width: widthBox
            height: strip.heightLine

            C.CheckBox {
                id: box

                anchors.fill: parent
                spacing: strip.spacingBox
                checked: cell.visibleSystem
                text: cell.name
                Material.foreground: cell.colorSystem

                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton | Qt.RightButton

                    onClicked: mouse => {
                        if (mouse.button === Qt.RightButton)
                            strip.model.setOneVisible(cell.index)
                        else
                            strip.model.setVisible(cell.index)
                    }
                }
            }
        }
    }
}
