import QtQuick
import "../../../../Components/Text" as CText
import "." as VProfile

// The message outputs of a profile: port, name, trigger, period and offset.
ListView {
    id: list

    readonly property real widthPort: width * 0.16
    readonly property real widthName: width * 0.28
    readonly property real widthPeriod: width * 0.14
    readonly property int heightCell: root.modelStyle.size.height.cell

    height: contentHeight
    interactive: false
    clip: true

    header: VProfile.Header {
        width: list.width
        widthPort: list.widthPort
        widthName: list.widthName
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

            width: list.widthName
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
