import QtQuick
import "../../../Components" as C
import "../../../Components/Button" as CButton
import "../../../Components/ExpandedList" as CExpandedList
import "../../../Components/Text" as CText
import "RefStation" as VRefStation

// The reference station section: the station id, the position written to
// the receiver (edited, or taken from the receiver with AutoPos) and the
// RTCM 3 output to the second Bluetooth port.
CExpandedList.Actions {
    id: refStation

    required property var stack
    readonly property var modelPosition: model.position
    readonly property var modelCoord: modelPosition.coord
    readonly property var modelCorrections: model.corrections
    readonly property real gap: idRow.anchors.topMargin

    function clearStatusBar() {
        mainModel.message("")
    }

    function onInterruptedByTimeout() {
        mainModel.error(qsTr("Interrupted by timeout"))
    }

    height: childrenRect.height + 2 * root.modelStyle.size.margin.bottomAfterEdit

    VRefStation.Id {
        id: idRow

        anchors.top: parent.top
        anchors.topMargin: 12
        anchors.left: parent.left
        anchors.leftMargin: 2
        anchors.right: parent.right
        anchors.rightMargin: 2
        model: refStation.model.id
    }

    CText.Subtitle {
        id: position

        anchors.top: idRow.bottom
        anchors.topMargin: refStation.gap
        text: qsTr("Position")
    }

    C.Position {
        id: editor

        width: parent.width
        anchors.top: position.bottom
        anchors.topMargin: refStation.gap
        model: refStation.modelCoord
        stack: refStation.stack
    }

    CButton.Row {
        id: positionButtons

        anchors.top: editor.bottom
        anchors.topMargin: refStation.gap
        anchors.left: parent.left
        anchors.leftMargin: 4
        anchors.right: parent.right
        anchors.rightMargin: 4

        CButton.RowButton {
            text: qsTr("AutoPos")
            onClicked: {
                refStation.clearStatusBar()
                refStation.modelCoord.autoPos()
            }
        }

        CButton.RowButton {
            text: qsTr("Set")
            onClicked: {
                refStation.clearStatusBar()
                refStation.modelPosition.send()
            }
        }
    }

    CText.Subtitle {
        id: messageSet

        anchors.top: positionButtons.bottom
        anchors.topMargin: refStation.gap
        text: qsTr("Message Set")
    }

    C.Button {
        id: toBt2

        width: refStation.width * 2 / 3
        anchors.top: messageSet.bottom
        anchors.topMargin: refStation.gap
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTr("RTCM3 => BT2")
        contentItem: CButton.Caption { button: toBt2 }
        onClicked: {
            refStation.clearStatusBar()
            refStation.modelCorrections.sendRtcm3ToBt2()
        }
    }

    // The id the receiver holds shows again after every read-back and after
    // a write it refused or left unanswered, but never over what the user
    // is typing.
    Connections {
        target: refStation.model.id

        function onReported() {
            idRow.showValue()
        }

        function onError() {
            mainModel.error(qsTr("The receiver refused the reference station id"))
        }

        function onTimeout() {
            mainModel.error(qsTr("There is no response from the receiver"))
        }

        // The receiver took the id after the time-out: its text goes, unless
        // another took its place.
        function onRecovered() {
            mainModel.withdraw(qsTr("There is no response from the receiver"))
        }
    }

    Connections {
        target: refStation.modelCoord

        function onInterruptedByTimeout() {
            refStation.onInterruptedByTimeout()
        }
    }

    Connections {
        target: refStation.modelPosition

        function onValidSendFinished() {
            mainModel.message(qsTr("Reference Station position has been successfully set"))
        }

        function onErrorSendFinished() {
            mainModel.error(qsTr("Unsuccessful attempt to set Reference Station position"))
        }

        function onInterruptedByTimeout() {
            refStation.onInterruptedByTimeout()
        }
    }

    Connections {
        target: refStation.modelCorrections

        function onValid() {
            mainModel.message(qsTr("Messages has been successfully set"))
        }

        function onError() {
            mainModel.error(qsTr("Unsuccessful attempt to send some messages"))
        }

        function onTimeout() {
            refStation.onInterruptedByTimeout()
        }
    }
}
