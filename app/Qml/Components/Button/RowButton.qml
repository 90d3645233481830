import QtQuick
import ".." as C
import "." as CButton

// A button of a row of buttons (Row): as wide as the row's buttons are, its
// caption drawn at the row's size.
C.Button {
    id: rowButton

    readonly property var row: parent

    width: row ? row.widthButton : 0
    contentItem: CButton.Caption {
        button: rowButton
        sizes: rowButton.row ? rowButton.row.sizes : null
    }
}
