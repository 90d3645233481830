import QtQuick
import "../../../Components/Button" as CButton
import "../../../Components/ExpandedList" as CExpandedList
import "../../../Components/Text" as CText

// The rover section: six buttons, three to a line, that set the receiver's
// correction input mode; the receiver's answer goes to the status line.
CExpandedList.Actions {
    id: rover

    required property var stack

    height: childrenRect.height + 2 * root.modelStyle.size.margin.bottomAfterEdit

    CText.Subtitle {
        id: mode

        anchors.topMargin: 12
        text: qsTr("Mode")
    }

    CButton.Row {
        anchors.top: mode.bottom
        anchors.topMargin: 4
        anchors.left: parent.left
        anchors.leftMargin: 2
        anchors.right: parent.right
        anchors.rightMargin: 2
        most: 3
        rowSpacing: 1
        columnSpacing: 6

        CButton.RowButton {
            text: qsTr("RTCM3")
            onClicked: rover.model.rtcm3()
        }

        CButton.RowButton {
            text: qsTr("RTCM")
            onClicked: rover.model.rtcm()
        }

        CButton.RowButton {
            text: qsTr("CMR")
            onClicked: rover.model.cmr()
        }

        CButton.RowButton {
            text: qsTr("Compass")
            onClicked: rover.model.compass()
        }

        CButton.RowButton {
            text: qsTr("Auto")
            onClicked: rover.model.auto_()
        }

        CButton.RowButton {
            text: qsTr("Generic")
            onClicked: rover.model.generic()
        }
    }

    Connections {
        target: rover.model

        function onValidSet() {
            mainModel.message(qsTr("Rover mode set successfully"))
        }

        function onErrorSet() {
            mainModel.error(qsTr("Rover mode not set due to incorrent values"))
        }

        function onErrorTimeout() {
            mainModel.error(qsTr("Rover mode were not set due to the lack of response from the receiver"))
        }
    }
}
