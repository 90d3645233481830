import QtQuick
import "../../../Components/Text" as CText

// In red over its whole section, less 4 above and below: the receiver's
// answer for the section could not be read.
CText.Cell {
    anchors.verticalCenter: undefined
    anchors.fill: parent
    anchors.topMargin: 4
    anchors.bottomMargin: 4
    height: undefined
    maximumLineCount: undefined
    color: "red"
    fontShift: 3
    text: qsTr("An unexpected format was detected in the receiver firmware commands.")
}
