import QtQuick
import "../Text" as CText
import "." as CTextField
import "../Text/Columns.js" as Columns

// An editable parameter row for a value of any type: as Param, but the
// field's text is assigned from `param.value` on every change of it, and a
// restore first writes the field's text and value as a debug line (masked
// for a password field).
Item {
    id: row

    required property var param
    property real widthValue: width * 0.3
    // The field is `widthValue` wide while the name and the whole value fit
    // side by side; else the name gives way to the value (Columns.js).
    readonly property real shownWidthValue: Columns.valueWidth(width - 4, widthValue, nameText, {
        naturalWidth: Math.ceil(field.contentWidth) + field.leftPadding + field.rightPadding + 2,
        leastWidth: 0
    })
    property var valueValidator: null
    property string valueMask: ""
    property real valueMaxLength: 32767
    property bool passwordMode: false

    signal checkValid(text: string)
    signal valid()
    signal outOfBounds()

    implicitWidth: parent ? parent.width : 0
    implicitHeight: root.modelStyle.size.height.cell

    onOutOfBounds: {
        if (passwordMode)
            console.debug("<hidden>", "<hidden>")
        else
            console.debug(field.text, field.value)
        field.text = field.value
    }

    CText.Name {
        id: nameText

        text: row.param.name
        width: row.width - row.shownWidthValue - 4
        height: row.height
        anchors.verticalCenter: field.verticalCenter
    }

    CTextField.Accepted2 {
        id: field

        width: row.shownWidthValue
        height: row.height
        anchors.right: parent.right
        value: row.param.value
        validator: row.valueValidator
        inputMask: row.valueMask
        maximumLength: Math.trunc(row.valueMaxLength)
        echoMode: row.passwordMode ? TextInput.Password : TextInput.Normal
        passwordMaskDelay: 300
        passwordEye: row.passwordMode

        onTextEdited: row.checkValid(text)
        onSetValue: {
            row.param.value = text
            row.valid()
        }
    }
}
