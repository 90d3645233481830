import QtQuick
import "../../Components/Text" as CText

// The lines of the chosen script, for reading only.
ListView {
    clip: true

    delegate: Item {
        required property string name

        width: ListView.view.width
        height: line.height

        CText.Cell {
            id: line

            anchors.verticalCenter: undefined
            height: implicitHeight
            maximumLineCount: undefined
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            text: name
        }
    }
}
