import QtQuick
import "../Text" as CText
import ".." as C
import "." as CMessageSet

// The message catalogue: one row per message with its name, description
// and a switch that adds it to or removes it from the set, grouped under
// section headers, below a header with an erase button.
ListView {
    id: page

    readonly property real widthDescription: width * 0.58
    readonly property real widthName: (width - widthDescription) / 2
    readonly property int heighCell: root.modelStyle.size.height.cell

    clip: true

    header: CMessageSet.Header {
        width: page.width
        height: page.heighCell + 8
        widthDescription: page.widthDescription
        widthName: page.widthName
        onUnselectAll: page.model.unselectAll()
    }

    section.property: "group"
    section.delegate: C.SectionDelegate {}

    delegate: Item {
        id: message

        required property int index
        required property string name
        required property string description
        required property bool selected

        width: page.width
        height: page.heighCell

        CText.Name {
            id: nameText

            width: page.widthName
            anchors.leftMargin: 4
            font.bold: true
            text: message.name
        }

        CText.Cell {
            anchors.left: nameText.right
            anchors.leftMargin: 8
            anchors.right: toggle.left
            width: undefined
            horizontalAlignment: Text.AlignLeft
            text: message.description
        }

        C.Switch {
            id: toggle

            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            checked: message.selected
            onClicked: page.model.select(message.index)
        }
    }
}
