import QtQuick
import "../../../../../Components/Text" as CText

// The lines of a source-table answer that held no stream (or the failure of
// the request), one per row.
ListView {
    id: list

    clip: true

    delegate: Item {
        id: row

        required property string name

        width: list.width
        height: 30

        CText.Cell {
            width: parent.width
            height: parent.height
            horizontalAlignment: Text.AlignLeft
            text: row.name
        }
    }
}
