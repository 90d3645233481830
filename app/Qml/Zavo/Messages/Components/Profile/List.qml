import QtQuick
import "../../../../Components/Text" as CText
import "../../../../Components/Text/Columns.js" as Columns
import "." as VProfile

// The message outputs of a profile: port, name, trigger, period and offset.
// The columns take their shares of the width; on a narrow table each keeps
// at least what its title needs (its words whole at the titles' least
// size), the others giving that room up (Columns.js).
ListView {
    id: list

    // Port, name, trigger, period and offset, which has the rest (less the
    // margin of 2 before the port).
    readonly property var widths: Columns.split([width * 0.16, width * 0.28, width * 0.28, width * 0.14, width * 0.14 - 2],
                                                headerItem ? headerItem.needs : [0, 0, 0, 0, 0])
    readonly property real widthPort: widths[0]
    readonly property real widthName: widths[1]
    readonly property real widthTrigger: widths[2]
    readonly property real widthPeriod: widths[3]
    readonly property int heightCell: root.modelStyle.size.height.cell

    height: contentHeight
    interactive: false
    clip: true

    header: VProfile.Header {
        width: list.width
        widthPort: list.widthPort
        widthName: list.widthName
        widthTrigger: list.widthTrigger
        widthPeriod: list.widthPeriod
    }

    delegate: Item {
        id: row

        required property string port
        required property string name
        required property string trigger
        required property string period
        required property string offset

        width: ListView.view.width
        height: list.heightCell

        CText.Name {
            id: portCell

            width: list.widthPort
            text: row.port
        }

        CText.Cell {
            id: nameCell

            width: list.widthName
            anchors.left: portCell.right
            text: row.name
        }

        CText.Cell {
            id: triggerCell

            width: list.widthTrigger
            anchors.left: nameCell.right
            text: row.trigger
        }

        CText.Cell {
            id: periodCell

            width: list.widthPeriod
            anchors.left: triggerCell.right
            text: row.period
        }

        CText.Cell {
            anchors.left: periodCell.right
            anchors.right: parent.right
            text: row.offset
        }
    }
}
