import QtQuick
import "../Text" as CText
import "." as CTextField
import "../Text/Columns.js" as Columns

// An editable parameter row: `param.name` at the left and a commit-on-finish
// field at the right showing `param.value`, every time the parameter
// announces it, also unchanged (a read-back of the value the receiver kept),
// unless the user is typing there; one announced while the user is at the
// field shows once the edit is over (see Accepted). Every edit is reported by
// `checkValid(text)`; a commit emits `committing()`, writes the text into
// `param.value` and emits `valid()`; `outOfBounds()`, emitted by the row's
// user, puts the value back into the field over what the user typed, and
// `showValue()` (a write refused or left unanswered) shows it unless the
// user is typing; the field goes on following `param.value`. In password
// mode the text is masked and the eye button shows or hides it. Where the
// whole value does not fit beside the name at its least (a narrow panel),
// the name stands on a line above the field, and the row is two cells high.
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

    // The parameter's value each time it is announced: a `var` property
    // tells every evaluation of its binding, also one that gives the same
    // value, where the field's string `value` tells changes only.
    readonly property var announced: param.value

    signal checkValid(text: string)
    // Before the write: what the write reports comes after.
    signal committing()
    signal valid()
    signal outOfBounds()

    function showValue() {
        field.showValue(row.param.value)
    }

    implicitWidth: parent ? parent.width : 0
    implicitHeight: stacked ? 2 * heightCell : heightCell

    onAnnouncedChanged: field.showValue(announced)
    onOutOfBounds: field.restore()

    CText.Name {
        id: nameText

        text: row.param.name
        width: row.stacked ? row.width - 4 : row.width - row.shownWidthValue - 4
        height: row.stacked ? row.heightCell : row.height
        // By its own y, not by anchors switched with the layout (see
        // Enum/Param).
        anchors.verticalCenter: undefined
        y: row.stacked ? 0 : field.y + (field.height - height) / 2
    }

    CTextField.Accepted {
        id: field

        width: row.shownWidthValue
        height: row.stacked ? row.heightCell : row.height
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
            row.committing()
            row.param.value = text
            row.valid()
        }
    }
}
