import QtQuick
import "." as CConfirmDialog

// The bold first line of a confirmation dialog.
CConfirmDialog.Text {
    fontShift: 4
    font.bold: true
}
