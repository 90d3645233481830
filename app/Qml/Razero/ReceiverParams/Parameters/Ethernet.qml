import QtQuick
import "../../../Components/ExpandedList" as CExpandedList
import "../../../Components/Text" as CText
import "Ethernet" as VEthernet

// The Ethernet section: the state the receiver reports, or in red that its
// answer could not be read.
CExpandedList.Actions {
    id: ethernet

    required property var stack
    readonly property bool valid: model.status.valid

    height: valid ? status.height + 10 : 150

    CText.Cell {
        anchors.verticalCenter: undefined
        anchors.fill: parent
        anchors.topMargin: 4
        anchors.bottomMargin: 4
        height: undefined
        maximumLineCount: undefined
        visible: !ethernet.valid
        color: "red"
        fontShift: 3
        text: qsTr("An unexpected format was detected in the receiver firmware commands.")
    }

    VEthernet.Status {
        id: status

        width: parent.width
        anchors.top: parent.top
        visible: ethernet.valid
        model: ethernet.model.status
    }
}
