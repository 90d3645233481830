import QtQuick
import "../Text" as CText
import "." as CTextField
import "../Text/Columns.js" as Columns

// An editable parameter row for a value of any type: as Param, but the
// field's text is assigned from `param.value` every time it is given (the
// field's `var` value tells each), unless the user is typing there, and a
// restore first writes the field's text and value as a debug line (masked
// for a password field). As in Param, the value has the room it needs
// first: where the whole value does not fit beside the name at its least
// (a narrow panel, a long mount point), the name stands on a line above the
// field, and the row is two cells high.
Item {
    id: row

    required property var param
    property real widthValue: width * 0.3
    // The field is `widthValue` wide while the name and the whole value fit
    // side by side; else the name gives way to the value (Columns.js).
    readonly property real naturalWidthValue: Math.ceil(field.contentWidth) + field.leftPadding + field.rightPadding + 2
    readonly property bool stacked: width - 4 - nameText.leastWidth < naturalWidthValue
    readonly property real shownWidthValue: stacked ? width - 4 : Columns.valueWidth(width - 4, widthValue, nameText, {
        naturalWidth: naturalWidthValue,
        leastWidth: 0
    })
    readonly property real heightCell: root.modelStyle.size.height.cell
    property var valueValidator: null
    property string valueMask: ""
    property real valueMaxLength: 32767
    property bool passwordMode: false

    signal checkValid(text: string)
    signal valid()
    signal outOfBounds()

    implicitWidth: parent ? parent.width : 0
    implicitHeight: stacked ? 2 * heightCell : heightCell

    onOutOfBounds: {
        if (passwordMode)
            console.debug("<hidden>", "<hidden>")
        else
            console.debug(field.text, field.value)
        field.restore()
    }

    CText.Name {
        id: nameText

        text: row.param.name
        width: row.stacked ? row.width - 4 : row.width - row.shownWidthValue - 4
        height: row.heightCell
        // By its own y, not by anchors switched with the layout (see
        // Enum/Param).
        anchors.verticalCenter: undefined
        y: row.stacked ? 0 : field.y + (field.height - height) / 2
    }

    CTextField.Accepted2 {
        id: field

        width: row.shownWidthValue
        height: row.heightCell
        anchors.right: parent.right
        anchors.bottom: parent.bottom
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
