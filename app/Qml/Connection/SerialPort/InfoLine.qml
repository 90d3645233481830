import QtQuick
import "../../Components/Text" as CText

// One line of the port information: a name and the system's text, "none"
// where the system tells nothing.
Item {
    id: line

    required property string name
    required property string value

    function valueText(value) {
        return value === "" || value === null || value === undefined ? qsTr("none") : value
    }

    width: parent ? parent.width : 0
    height: label.height

    CText.Name {
        id: label

        width: (line.width - 2 * anchors.leftMargin - 2) / 2
        text: line.name
        fontShift: -1
    }

    CText.Value {
        anchors.rightMargin: label.anchors.leftMargin
        width: label.width
        opacity: 0.9
        font.bold: true
        fontShift: label.fontShift
        text: line.valueText(line.value)
    }
}
