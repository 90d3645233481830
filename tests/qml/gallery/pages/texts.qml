import QtQuick
import Kit
import "qrc:/main/Qml/Components" as C
import "qrc:/main/Qml/Components/Text" as CText

// Text primitives and read-only parameter rows.
Harness {
    id: root
    width: 420
    height: 580

    Column {
        x: 10
        y: 10
        width: 400
        spacing: 4

        C.Title { name: "Receiver Info"; width: parent.width; height: 30 }
        Item {
            width: parent.width
            height: 52
            CText.Subtitle { text: "Position" }
        }
        CText.Param { param: { "name": "Latitude", "value": "55\u00b045'12.000000\" N" } }
        CText.Param_eq { param: { "name": "Solution", "value": "Fixed" } }
        CText.Param { param: { "name": "A parameter name that needs two lines in its column", "value": "42" } }
        CText.ParamDynHgt {
            param: { "name": "Wrapping row", "value": "A long value that wraps over several lines without eliding" }
        }
        Item {
            width: parent.width
            height: 42
            CText.Header { text: "Header text"; anchors.verticalCenter: parent.verticalCenter }
        }
        Rectangle {
            width: parent.width
            height: 42
            color: "#2178dc"
            CText.Selectable { selected: true; text: "Selected row"; anchors.left: parent.left }
        }
        Item {
            width: parent.width
            height: 42
            CText.Selectable { selected: false; text: "Other row"; anchors.left: parent.left }
        }
        Item {
            width: parent.width
            height: 42
            CText.Title { text: "Column title with a tool tip"; toolTipHeader: "Header"; toolTipBody: "Body" }
        }
        Item {
            width: parent.width
            height: 42
            enabled: false
            CText.Cell { text: "A disabled cell text" }
        }
    }
}
