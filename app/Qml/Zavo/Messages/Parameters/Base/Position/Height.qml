import QtQuick
import "../../../../../Components" as C
import "../../../../../Components/Text" as CText

// The height row of the base position. The field keeps what the user typed
// until the model's height changes; only a number is written. The name gives
// way to a long height.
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
        id: nameText

        width: row.width - field.width
        text: qsTr("Height, m")
    }

    C.TextField {
        id: field

        objectName: "heightField"
        // A height wider than the field takes room from the name, down to
        // the name's least width, and then shrinks.
        width: Math.max(row.width * 0.4, Math.min(naturalWidth, row.width - nameText.leastWidth - 4))
        shrinks: true
        anchors.right: parent.right
        value: row.model.height
        validator: RegularExpressionValidator {
            regularExpression: /[-+]?\d{1,6}([.]\d{1,4})?/
        }
        onTextEdited: row.edited = true
        onValueChanged: row.edited = false
    }
}
