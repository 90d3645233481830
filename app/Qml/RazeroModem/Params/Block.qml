import QtQuick
import "../../Components" as C

// The modem's parameter groups as collapsible sections over the "Update"
// button, which reads the whole configuration again. Choice pages of the
// sections are pushed onto this block's stack and cover the list.
Item {
    id: block

    required property int page
    required property var model

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    C.SectionStack {
        id: stack

        readonly property int page: block.page
        readonly property var model: block.model

        anchors.top: parent.top
        anchors.bottom: update.top
        anchors.bottomMargin: 4
        width: parent.width

        sections: [
            {
                "title": qsTr("UHF"),
                "source": "qrc:/main/Qml/RazeroModem/Params/Uhf.qml",
                "props": { "page": stack.page, "model": stack.model.uhf, "stack": stack }
            },
            {
                "title": qsTr("Bluetooth"),
                "source": "qrc:/main/Qml/RazeroModem/Params/Bluetooth.qml",
                "props": { "page": stack.page, "model": stack.model.blt, "stack": stack }
            },
            {
                "title": qsTr("Wlan"),
                "source": "qrc:/main/Qml/RazeroModem/Params/Wlan.qml",
                "props": { "page": stack.page, "model": stack.model.wlan, "stack": stack }
            },
            {
                "title": qsTr("Route"),
                "source": "qrc:/main/Qml/RazeroModem/Params/Route.qml",
                "props": { "page": stack.page, "model": stack.model.route, "stack": stack }
            },
            {
                "title": qsTr("Led"),
                "source": "qrc:/main/Qml/RazeroModem/Params/Led.qml",
                "props": { "page": stack.page, "model": stack.model.led, "stack": stack }
            }
        ]
    }

    C.Button {
        id: update

        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width / 2
        text: qsTr("Update")
        onClicked: block.model.requestConfig()
    }

    // A read the modem refused by not entering its command mode.
    Connections {
        target: block.model

        function onConfigFailedOccured() {
            mainModel.error(qsTr("Can not read the modem configuration"))
        }
    }
}
