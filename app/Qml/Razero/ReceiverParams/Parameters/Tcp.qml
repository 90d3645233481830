import QtQuick
import "../../../Components/Text" as CText
import "." as VParameters

// The receiver's TCP ports; the active ones in bold, one point larger. A
// port line keeps its port number and its state: it breaks after a comma
// and, where it is still too long, only its host is cut (Text/Cell).
VParameters.List {
    listDelegate: CText.Cell {
        required property string unparsed
        required property bool active

        width: ListView.view.width
        height: root.modelStyle.size.height.cell
        line: unparsed
        font.bold: active
        fontShift: active ? 1 : 0
    }
}
