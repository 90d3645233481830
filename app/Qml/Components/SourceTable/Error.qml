import QtQuick
import "../Text" as CText

// The lines of a source-table answer that held no stream (or the failure of
// the request), one 30 px row each.
ListView {
    id: list

    clip: true

    delegate: Item {
        id: row

        required property string name

        width: list.width
        height: 30

        CText.Cell {
            width: row.width
            height: 30
            horizontalAlignment: Text.AlignLeft
            text: row.name
        }
    }
}
