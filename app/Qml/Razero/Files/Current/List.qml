import QtQuick
import "../../../Components/Text" as CText

// The one-row table of the file being written: name, creation time (UTC)
// and size under a header. It is as high as its content and never scrolls.
ListView {
    id: control

    readonly property var modelStyle: root.modelStyle
    readonly property real widthCell: (width - 8) / 3
    readonly property real heightCell: modelStyle.size.height.cell

    component Cell: CText.Cell {
        width: control.widthCell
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
        width: control.width
        height: control.heightCell
        color: control.modelStyle.color.general.secondary

        Hdr {
            id: hdrName
            anchors.left: parent.left
            horizontalAlignment: Text.AlignLeft
            text: qsTr("Name")
        }

        Hdr {
            id: hdrCreated
            anchors.left: hdrName.right
            text: qsTr("Created (UTC)")
        }

        Hdr {
            anchors.left: hdrCreated.right
            text: qsTr("Size")
        }
    }

    delegate: Item {
        id: row

        required property string name
        required property string createTime
        required property string size

        width: control.width
        height: control.heightCell

        Cell {
            id: cellName
            anchors.left: parent.left
            horizontalAlignment: Text.AlignLeft
            text: row.name
        }

        Cell {
            id: cellCreated

            readonly property real labelSize: modelSize.text.label + fontShift

            anchors.left: cellName.right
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
            anchors.left: cellCreated.right
            text: row.size
        }
    }
}
