import QtQuick
import "../../../Components/Text" as CText

// The one-row table of the file being written: name, creation time (UTC)
// and size under a header. It is as high as its content and never scrolls.
// The columns start as thirds; the name takes the room it needs first, as
// far as the creation time and the size keep theirs. A name longer than
// that has the row's first line to itself, the creation time and the size
// under their titles on a second line.
ListView {
    id: control

    readonly property var modelStyle: root.modelStyle
    readonly property real room: width - 8
    readonly property real widthCell: room / 3
    readonly property real heightCell: modelStyle.size.height.cell
    // What each column needs, over its title and its value.
    readonly property real nameNeed: most("nameNeed")
    readonly property real createdNeed: most("createdNeed")
    readonly property real sizeNeed: most("sizeNeed")
    // The creation time gives way down to three points below its size
    // (three quarters of its width).
    readonly property real createdLeast: createdNeed * 0.75
    readonly property real widthName: Math.max(widthCell, Math.min(nameNeed, room - createdLeast - sizeNeed))
    // The rest, the size as much as it needs or half of it, as far as the
    // creation time keeps its need, or at least its least.
    readonly property real widthSize: {
        const rest = room - widthName
        if (rest < createdLeast + sizeNeed)
            return rest / 2
        return Math.max(sizeNeed, Math.min(rest / 2, rest - Math.min(createdNeed, rest - sizeNeed)))
    }
    readonly property real widthCreated: room - widthName - widthSize
    // Whether a name stands on a line of its own.
    readonly property bool stacked: nameNeed > widthName + 0.5

    // The most that the header and the row need for a column (`need`).
    function most(need) {
        let found = 0
        const items = contentItem.children
        for (let i = 0; i < items.length; ++i) {
            if (items[i][need] !== undefined)
                found = Math.max(found, items[i][need])
        }
        return found
    }

    component Cell: CText.Cell {
        height: parent ? parent.height : 0
        anchors.leftMargin: 2
        font.bold: true
    }

    // A column title wider than a narrow column is drawn smaller, its words
    // whole.
    component Hdr: Cell {
        fontShift: 1
        color: control.modelStyle.color.general.primary
        shrinks: true
    }

    width: parent ? parent.width : 0
    height: contentHeight
    clip: true
    interactive: false

    header: Rectangle {
        readonly property real nameNeed: hdrName.leastWidth
        readonly property real createdNeed: hdrCreated.leastWidth
        readonly property real sizeNeed: hdrSize.leastWidth

        width: control.width
        height: control.heightCell
        color: control.modelStyle.color.general.secondary

        Hdr {
            id: hdrName
            width: control.widthName
            anchors.left: parent.left
            horizontalAlignment: Text.AlignLeft
            text: qsTr("Name")
        }

        Hdr {
            id: hdrCreated
            width: control.widthCreated
            anchors.left: hdrName.right
            text: qsTr("Created (UTC)")
        }

        Hdr {
            id: hdrSize
            width: control.widthSize
            anchors.left: hdrCreated.right
            text: qsTr("Size")
        }
    }

    delegate: Item {
        id: row

        required property string name
        required property string createTime
        required property string size
        readonly property real nameNeed: cellName.naturalWidth
        readonly property real createdNeed: Math.ceil(widest.advanceWidth) + 4
        readonly property real sizeNeed: cellSize.naturalWidth

        width: control.width
        height: control.stacked ? 2 * control.heightCell : control.heightCell

        // A file name is one piece, never broken across lines: on a line
        // of its own it is drawn smaller where the line is too short for
        // it, down to three points below its size, and is cut in its middle
        // only where it is longer still, keeping its end in sight.
        Cell {
            id: cellName
            width: control.stacked ? control.room : control.widthName
            height: control.heightCell
            anchors.left: parent.left
            anchors.verticalCenter: undefined
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.NoWrap
            maximumLineCount: 1
            fontSizeMode: Text.HorizontalFit
            minimumPointSize: modelSize.text.label - 3
            elide: Text.ElideMiddle
            text: row.name
        }

        Cell {
            id: cellCreated

            readonly property real labelSize: modelSize.text.label + fontShift

            width: control.widthCreated
            height: control.heightCell
            // Under their titles (each 2 after the one before).
            x: 4 + control.widthName
            y: control.stacked ? control.heightCell : 0
            anchors.verticalCenter: undefined
            text: row.createTime
            // The date and the time wrap at the space between them, never
            // inside a number; a column too narrow for the longer of the two
            // makes it smaller.
            wrapMode: Text.WordWrap
            font.pointSize: widest.advanceWidth > width - 2 && widest.advanceWidth > 0
                            ? Math.max(1, labelSize * (width - 2) / widest.advanceWidth) : labelSize

            TextMetrics {
                id: widest
                font.family: cellCreated.font.family
                font.bold: cellCreated.font.bold
                font.pointSize: cellCreated.labelSize
                text: cellCreated.text.split(" ").reduce((a, b) => b.length > a.length ? b : a, "")
            }
        }

        Cell {
            id: cellSize
            width: control.widthSize
            height: control.heightCell
            x: cellCreated.x + cellCreated.width + 2
            y: cellCreated.y
            anchors.verticalCenter: undefined
            text: row.size
        }
    }
}
