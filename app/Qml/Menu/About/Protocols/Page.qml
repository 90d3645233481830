import QtQuick
import "../../../Components" as C
import "../../../Components/Text" as CText

// One switch per device protocol; a click on a switch selects or drops
// that protocol in the model.
ListView {
    id: list

    clip: true

    delegate: Item {
        id: row

        required property string name
        required property bool selected
        required property int index

        width: ListView.view.width
        height: root.modelStyle.size.height.cell

        CText.Name {
            anchors.leftMargin: 4
            anchors.right: toggle.left
            anchors.rightMargin: 4
            text: row.name
        }

        C.Switch {
            id: toggle

            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            checked: row.selected
            onClicked: list.model.select(row.index)
        }
    }
}
