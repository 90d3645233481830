import QtQuick
import ".." as C
import "." as CPosition

// A coordinate part whose field shows `param` and keeps what the user typed
// until `param` changes, for a row that writes its parts together: `edited`
// tells whether the user typed since, `text` what the field holds.
CPosition.Part {
    id: part

    required property string param
    property string inputMask: ""
    property bool edited: false
    readonly property alias text: field.text

    height: parent ? parent.height : 0
    signTop: 4
    fittingPointSize: field.fittingPointSize

    C.TextField {
        id: field

        width: part.shownFieldWidth
        shrinks: true
        shrunkPointSize: part.pointSize
        value: part.param
        inputMask: part.inputMask
        onTextEdited: part.edited = true
        onValueChanged: part.edited = false
    }
}
