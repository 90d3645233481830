import QtQuick
import "../../../Components/Text" as CText
import "." as VParameters

// The receiver's TCP ports; the active ones in bold, one point larger.
VParameters.List {
    listDelegate: CText.Cell {
        required property string unparsed
        required property bool active

        width: ListView.view.width
        height: root.modelStyle.size.height.cell
        text: unparsed
        font.bold: active
        fontShift: active ? 1 : 0
    }
}
