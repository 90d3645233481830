import QtQuick
import "../../Components" as C
import "../../Components/Text" as CText

// The records the receiver is writing now: slot, file and size, with a
// switch that closes an active record. While recording runs the table
// cannot be changed.
ListView {
    id: view

    required property var modelLogfile
    readonly property var modelStyle: root.modelStyle
    readonly property real widthSlot: (parent ? parent.width : 0) * 0.2
    readonly property int heightCell: modelStyle.size.height.cell

    clip: true
    model: modelLogfile.slots_
    enabled: !modelLogfile.file.afrmData.mode.value
    opacity: enabled ? 1 : 0.4

    // The titles share one size; Size stands over its column and the
    // switches' room beside it, which has no title of its own.
    header: Rectangle {
        width: view.width
        height: view.heightCell
        color: view.modelStyle.color.general.secondary

        CText.SizeGroup {
            id: titles
        }

        CText.Title {
            id: slotTitle

            anchors.left: parent.left
            width: view.widthSlot
            sizes: titles
            text: qsTr("Slot")
        }

        CText.Title {
            anchors.left: slotTitle.right
            anchors.right: sizeTitle.left
            width: undefined
            sizes: titles
            text: qsTr("File")
        }

        CText.Title {
            id: sizeTitle

            anchors.right: parent.right
            width: (view.width - slotTitle.width - placeholder.width) / 2 + placeholder.width
            sizes: titles
            text: qsTr("Size")
        }

        C.Switch {
            id: placeholder

            visible: false
        }
    }

    delegate: Item {
        id: row

        required property int index
        required property string slot
        required property string file
        required property string size
        required property bool active

        width: view.width
        height: view.heightCell

        // A click on the switch replaces its binding: the record's state is
        // shown again whenever the model changes it.
        onActiveChanged: turnOff.checked = active

        CText.Cell {
            id: slotCell

            anchors.left: parent.left
            anchors.verticalCenter: turnOff.verticalCenter
            width: view.widthSlot
            text: row.slot
        }

        CText.Cell {
            anchors.left: slotCell.right
            anchors.right: sizeCell.left
            anchors.verticalCenter: turnOff.verticalCenter
            width: undefined
            text: row.file
        }

        CText.Cell {
            id: sizeCell

            anchors.right: turnOff.left
            anchors.verticalCenter: turnOff.verticalCenter
            width: (view.width - slotCell.width - turnOff.width) / 2
            text: row.size
        }

        C.Switch {
            id: turnOff

            objectName: "turnOff"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            checked: row.active
            visible: row.active && view.enabled
            onClicked: {
                view.modelLogfile.slots_.turnOff(row.index)
                view.modelLogfile.list.update()
            }
        }
    }
}
