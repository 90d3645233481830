import QtQuick
import "../../../../../Components" as C
import "../../../../../Components/Text" as CText

// The height row of the base position. The field keeps what the user typed
// until the model's height changes; only a number is written.
Item {
    id: row

    required property var model
    // The user typed in the field since the model's height last changed.
    property bool edited: false

    function acceptable() {
        return !edited || field.text === model.height || field.acceptableInput
    }

    function commit() {
        if (edited && field.text !== model.height)
            model.height = field.text
    }

    height: root.modelStyle.size.height.cell

    CText.Name {
        width: row.width - field.width
        text: qsTr("Height, m")
    }

    C.TextField {
        id: field

        objectName: "heightField"
        width: row.width * 0.4
        anchors.right: parent.right
        value: row.model.height
        validator: RegularExpressionValidator {
            regularExpression: /[-+]?\d{1,6}([.]\d{1,4})?/
        }
        onTextEdited: row.edited = true
        onValueChanged: row.edited = false
    }
}
