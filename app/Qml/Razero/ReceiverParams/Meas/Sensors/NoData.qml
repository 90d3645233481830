import QtQuick
import "../../../../Components" as C

// "No Data" under a sensor block's subtitle: red, bold, wrapped over as
// many lines as it needs.
C.Text {
    text: qsTr("No Data")
    font.bold: true
    fontShift: 1
    color: "red"
    maximumLineCount: undefined
    height: implicitHeight
}
