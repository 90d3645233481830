import QtQuick
import "." as C

// A button that asks first: a click opens a confirmation dialog titled with
// the button's caption; "Yes" emits `confirmed()`.
C.Button {
    id: button

    required property string confirmText

    signal confirmed()

    onClicked: dialog.open()

    C.ConfirmDialog {
        id: dialog

        title: button.text
        text: button.confirmText
        onConfirmed: button.confirmed()
    }
}
