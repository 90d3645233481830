import QtQuick
import "../../../../../../Components/Text" as CText

// The error lines of the source table, one short row each.
ListView {
    id: control

    clip: true

    delegate: Item {
        id: row

        required property string name

        width: control.width
        height: 30

        CText.Cell {
            width: row.width
            height: 30
            horizontalAlignment: Text.AlignLeft
            text: row.name
        }
    }
}
