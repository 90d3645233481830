import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material as QQC
import "." as CTextField
import "Field.js" as Field

// The single-line text input of the views without its value: a filled
// field in the program's style, right-aligned, with the eye button that
// hides or shows a secret where `passwordEye` is set. Control characters
// are removed from every edit. TextField and TextField2 give it the value
// it shows. A field that `shrinks` (a number in a narrow row) makes its font
// smaller where its text is wider than its room, down to three points below
// its size, rather than show only part of the number; a row of such fields
// may give them all the smallest of their sizes (`shrunkPointSize`). Not
// being edited, a text still wider than the field shows its start and ends
// in an ellipsis (`elided`), never its end as if it were the whole value.
// The field shows every value reported to it (`showValue()`); one that
// `keepsTyped` (a field that commits on finish) leaves what the user typed
// standing until it is committed or put back (`restore()`), and leaves the
// field to the user while an edit lasts: from the user's first act in it
// (the focus, a press, a key, a selection) until the edit is committed or
// the field is left, a value reported waits, and the latest of them shows
// when the edit ends without a write.
QQC.TextField {
    id: field

    property int fontShift: 0
    property bool shrinks: false
    readonly property real fullPointSize: modelSize.text.label + fontShift
    // The width that shows the whole text at the full size, and the size at
    // which the text fits the field.
    readonly property real naturalWidth: Math.ceil(whole.advanceWidth) + leftPadding + rightPadding + 2
    readonly property real fittingPointSize: whole.advanceWidth > 0
                                             ? Math.max(fullPointSize - 3, Math.min(fullPointSize, Math.floor(
                                                   10 * fullPointSize * (width - leftPadding - rightPadding - 2)
                                                   / whole.advanceWidth) / 10))
                                             : fullPointSize
    property real shrunkPointSize: fittingPointSize
    // Shows the eye button that hides or shows a secret.
    property bool passwordEye: false
    readonly property bool elided: !activeFocus && echoMode === TextInput.Normal && text !== ""
                                   && contentWidth > width - leftPadding - rightPadding + 1
    property bool keepsTyped: false
    // The text the field last showed of its own: a value, or a text it
    // committed.
    property string shown: ""
    // The user's text stands: typed since the field last showed a value
    // or committed.
    readonly property bool typing: keepsTyped && text !== shown
    // The user is at the field (Field.begin()): its text, caret and
    // selection are the user's until the edit ends (Field.end()).
    property bool editing: false
    // A value reported during the edit, the latest: `heldValue`.
    property bool held: false
    property var heldValue
    readonly property var modelStyle: root.modelStyle
    readonly property var modelSize: modelStyle.size
    readonly property var modelColorGeneral: modelStyle.color.general

    implicitHeight: modelSize.height.cell
    Material.accent: modelColorGeneral.primary
    Material.background: modelColorGeneral.background
    font.pointSize: shrinks ? shrunkPointSize : fullPointSize
    horizontalAlignment: TextInput.AlignRight
    // The style's colours; the text gives way to its elided start.
    color: elided ? "transparent" : enabled ? Material.foreground : Material.hintTextColor
    leftPadding: 1
    rightPadding: passwordEye ? eye.width + 4 : 4

    // The value as the model reports it, also an unchanged one.
    function showValue(reported) {
        Field.show(field, reported)
    }

    function restore() {
        Field.restore(field)
    }

    // The edit is over: committed (`wrote` when the commit writes), or the
    // field left.
    function endEdit(wrote) {
        Field.end(field, wrote)
    }

    onTextEdited: Field.filter(field)
    onActiveFocusChanged: {
        if (activeFocus)
            Field.begin(field)
        else
            Field.end(field, false)
    }
    onPressed: Field.begin(field)
    onSelectedTextChanged: {
        if (activeFocus && selectedText !== "")
            Field.begin(field)
    }
    Keys.onPressed: event => {
        Field.begin(field)
        event.accepted = false
    }

    Component.onCompleted: Field.fill(field, field.Material.backgroundColor)

    // The text at the field's full size.
    TextMetrics {
        id: whole

        font.family: field.font.family
        font.bold: field.font.bold
        font.pointSize: field.fullPointSize
        text: field.displayText
    }

    // The start of a text wider than the field, while it is not edited.
    Text {
        x: field.leftPadding
        y: field.topPadding
        width: field.width - field.leftPadding - field.rightPadding
        height: field.height - field.topPadding - field.bottomPadding
        visible: field.elided
        verticalAlignment: Text.AlignVCenter
        text: field.text
        font: field.font
        color: field.enabled ? field.Material.foreground : field.Material.hintTextColor
        elide: Text.ElideRight
        textFormat: Text.PlainText
    }

    CTextField.Eye {
        id: eye
        field: field
    }
}
