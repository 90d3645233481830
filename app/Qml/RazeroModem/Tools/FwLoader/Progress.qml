import QtQuick
import QtQuick.Controls.Material
import QtQuick.Window
import "../../../Components" as C
import "../../../Components/Text" as CText

// The progress of a firmware upload: bytes and blocks, and "Cancel".
Popup {
    id: popup

    required property var model
    readonly property real widthBtn: width / 3
    readonly property bool android: root.android

    signal cancel()

    parent: root.contentItem
    anchors.centerIn: parent
    width: android ? Screen.desktopAvailableWidth : 400
    height: 200
    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose

    CText.Param_eq {
        id: size

        y: 4
        param: ({
            "name": qsTr("Size, B"),
            // Whole numbers written out: arg() of a number of seven digits
            // would give "1.04858e+06".
            "value": "%1 / %2".arg(Number(popup.model.curSize).toFixed(0))
                              .arg(Number(popup.model.fileSize).toFixed(0))
        })
    }

    CText.Param_eq {
        anchors.top: size.bottom
        anchors.topMargin: 4
        param: ({
            "name": qsTr("Blocks"),
            "value": "%1 / %2 / %3".arg(popup.model.countValids).arg(popup.model.countRepeats)
                                   .arg(popup.model.countBlocks)
        })
    }

    C.Button {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 4
        anchors.horizontalCenter: parent.horizontalCenter
        width: popup.widthBtn
        text: qsTr("Cancel")
        Material.elevation: 0
        onClicked: popup.cancel()
    }
}
