import QtQuick
import "../../../Components" as C
import "../../../Components/ExpandedList" as CExpandedList
import "../../../Components/Text" as CText

// The rover section: six buttons that set the receiver's correction input
// mode; the receiver's answer goes to the status line.
CExpandedList.Actions {
    id: rover

    required property var stack
    readonly property int marginHor: 4
    readonly property real widthBtn: (width - 4 * marginHor) / 3

    height: childrenRect.height + 2 * root.modelStyle.size.margin.bottomAfterEdit

    CText.Subtitle {
        id: mode

        anchors.topMargin: 12
        text: qsTr("Mode")
    }

    C.Button {
        id: rtcm3

        width: rover.widthBtn
        anchors.top: mode.bottom
        anchors.topMargin: 4
        anchors.left: parent.left
        anchors.leftMargin: 2
        text: qsTr("RTCM3")
        onClicked: rover.model.rtcm3()
    }

    C.Button {
        id: rtcm

        width: rtcm3.width
        anchors.top: rtcm3.top
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTr("RTCM")
        onClicked: rover.model.rtcm()
    }

    C.Button {
        id: cmr

        width: rtcm3.width
        anchors.top: rtcm3.top
        anchors.right: parent.right
        anchors.rightMargin: rtcm3.anchors.leftMargin
        text: qsTr("CMR")
        onClicked: rover.model.cmr()
    }

    C.Button {
        id: compass

        width: rtcm3.width
        anchors.top: rtcm3.bottom
        anchors.topMargin: 1
        anchors.left: rtcm3.left
        text: qsTr("Compass")
        onClicked: rover.model.compass()
    }

    C.Button {
        width: rtcm3.width
        anchors.top: compass.top
        anchors.left: rtcm.left
        text: qsTr("Auto")
        onClicked: rover.model.auto_()
    }

    C.Button {
        width: rtcm3.width
        anchors.top: compass.top
        anchors.right: cmr.right
        text: qsTr("Generic")
        onClicked: rover.model.generic()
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
