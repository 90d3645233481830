import QtQuick
import ".." as C

// A bold caption in the primary colour, also while disabled.
C.Text {
    font.bold: true
    color: modelStyle.color.general.primary
}
