import QtQuick
import ".." as C

// A text field that writes every edit into `value` at once (after the
// control-character filter).
C.TextField {
    onTextEdited: value = text
}
