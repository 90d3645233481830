import QtQuick
import "../../../../Components" as C
import "../../../../Components/Button" as CButton
import "../../../../Components/Text" as CText
import "../../../../Components/TextField" as CTextField

// The network chooser: the chosen network (a click lists the networks the
// receiver sees), its password and the Connect button.
Item {
    id: network

    required property var stack
    required property var model
    required property var modelNetworks
    readonly property var modelSize: root.modelStyle.size
    readonly property string networkName: model.name

    height: childrenRect.height

    Item {
        id: nameRow

        width: parent.width
        height: nameText.height

        CText.ParamDynHgt {
            id: nameText

            width: parent.width - arrow.width
            widthValue: width * 0.4
            paddingWidth: 0
            param: ({ name: qsTr("Network"), value: network.networkName })
        }

        Image {
            id: arrow

            anchors.right: parent.right
            anchors.verticalCenter: nameText.verticalCenter
            anchors.verticalCenterOffset: root.win32 ? 1 : 0
            height: network.modelSize.height.cell * 0.34
            width: height
            sourceSize.width: width
            sourceSize.height: height
            source: network.enabled ? "qrc:/assets/right.svg" : "qrc:/assets/rightX.svg"
            opacity: 0.45
        }

        MouseArea {
            anchors.fill: parent
            onClicked: {
                if (!network.enabled)
                    return
                network.forceActiveFocus()
                const android = root.android
                network.stack.push(android ? "qrc:/main/Qml/Components/Page.qml" : "qrc:/main/Qml/Components/Group/Page.qml",
                                   { "name": Qt.binding(() => qsTr("Networks")), "stack": network.stack,
                                     "source": "qrc:/main/Qml/Razero/ReceiverParams/Parameters/Wifi/Network/Block.qml",
                                     "props": { "stack": network.stack, "model": network.modelNetworks } })
            }
        }
    }

    CTextField.Param2 {
        id: password

        width: parent.width
        anchors.top: nameRow.bottom
        widthValue: width * 0.4
        passwordMode: true
        param: ({ name: qsTr("Password"), value: network.model.password })
        onValid: network.model.password = param.value
    }

    C.Button {
        id: connect

        width: network.width / 2
        anchors.top: password.bottom
        anchors.topMargin: 10
        anchors.horizontalCenter: parent.horizontalCenter
        enabled: network.networkName !== ""
        text: qsTr("Connect")
        contentItem: CButton.Caption { button: connect }
        onClicked: network.model.setConnect()
    }

    Connections {
        target: network.model

        function onError() {
            mainModel.error(qsTr("WiFi/Connect: failed to set parameter"))
        }

        function onTimeout() {
            mainModel.error(qsTr("WiFi/Connect: there is no response from the receiver"))
        }

        // An acceptance, also one after the time-out: its text no longer
        // holds, unless another took its place.
        function onValid() {
            mainModel.withdraw(qsTr("WiFi/Connect: there is no response from the receiver"))
        }
    }
}
