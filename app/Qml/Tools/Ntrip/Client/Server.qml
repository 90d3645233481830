import QtQuick
import "../../../Components/Text" as CText
import "../../../Components/TextField" as CTextField
import "Server" as Server

// The caster: its identification as the title, the recent casters, and
// host, port, login and password. Each committed field goes to the client
// model, which then asks the caster who it is.
Item {
    id: block

    required property var stack
    required property var modelClient
    readonly property int margin: 2

    height: childrenRect.height

    CText.Subtitle {
        id: info

        width: parent.width
        height: root.modelStyle.size.height.cell
        text: block.modelClient.serverInfo.length > 0 ? block.modelClient.serverInfo : qsTr("Server")
    }

    Server.Recents {
        id: recents

        anchors.top: info.bottom
        width: parent.width
        height: host.height
        stack: block.stack
        model: block.modelClient.recents
    }

    CTextField.Param2 {
        id: host

        anchors.top: recents.bottom
        anchors.topMargin: block.margin
        width: parent.width
        widthValue: width * 0.5
        param: ({ name: qsTr("Host"), value: block.modelClient.host })

        onValid: {
            block.modelClient.host = param.value
            block.modelClient.update()
        }
    }

    CTextField.Param2 {
        id: port

        anchors.top: host.bottom
        anchors.topMargin: block.margin
        width: parent.width
        widthValue: width * 0.3
        // Port 0 names no caster: the field takes 1 to 65535.
        valueValidator: IntValidator {
            bottom: 1
            top: 65535
        }
        // As text, so that an edit that ends on the port shown writes nothing.
        param: ({ name: qsTr("Port"), value: String(block.modelClient.port) })

        onCheckValid: text => {
            if (text.length === 0)
                return
            const value = Number(text)
            if (value > valueValidator.top)
                mainModel.error(qsTr("Port value must be no greater than %1").arg(valueValidator.top))
            else if (value < valueValidator.bottom)
                mainModel.error(qsTr("Port value must be no less than %1").arg(valueValidator.bottom))
            else
                return
            outOfBounds()
        }
        onValid: {
            mainModel.error("")
            block.modelClient.port = parseInt(param.value)
            block.modelClient.update()
        }
    }

    CTextField.Param2 {
        id: login

        anchors.top: port.bottom
        anchors.topMargin: block.margin
        width: parent.width
        param: ({ name: qsTr("Login"), value: block.modelClient.login })

        onValid: {
            block.modelClient.login = param.value
            block.modelClient.update()
        }
    }

    CTextField.Param2 {
        id: password

        anchors.top: login.bottom
        anchors.topMargin: block.margin
        width: parent.width
        passwordMode: true
        param: ({ name: qsTr("Password"), value: block.modelClient.password })

        onValid: {
            block.modelClient.password = param.value
            block.modelClient.update()
        }
    }
}
