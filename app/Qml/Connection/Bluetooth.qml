import QtQuick
import "../Components" as C
import "../Components/Text" as CText
import "Bluetooth" as BT

// The Bluetooth devices found by the scan: a click picks the device of the
// new connection, a double click connects to it.
Item {
    id: page

    required property var model

    // The user double-clicked a device.
    signal connectToDevice()

    width: parent ? parent.width : 0

    BT.Toolbar {
        id: toolbar

        anchors.top: parent.top
        model: page.model
    }

    ListView {
        id: list

        readonly property int heightCell: root.modelStyle.size.height.cell
        readonly property color colorSelectedItem: root.modelStyle.color.general.secondary
        property int devices: page.model.devices

        anchors.top: toolbar.bottom
        anchors.topMargin: 4
        anchors.bottom: scan.top
        anchors.bottomMargin: anchors.topMargin
        width: parent.width
        clip: true
        model: devices

        delegate: Rectangle {
            id: row

            required property int index

            width: list.width
            height: list.heightCell
            radius: 2
            color: page.model.selectedIndex === index ? list.colorSelectedItem : "transparent"

            Column {
                anchors.centerIn: parent

                C.Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: page.model.deviceName(row.index)
                    font.pointSize: 14
                }

                C.Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: page.model.deviceAddress(row.index)
                    font.pointSize: 10
                }
            }

            MouseArea {
                anchors.fill: parent
                onClicked: {
                    if (page.model.selectedIndex !== row.index)
                        page.model.selectedIndex = row.index
                }
                onDoubleClicked: page.connectToDevice()
            }
        }
    }

    C.Button {
        id: scan

        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.leftMargin: 4
        anchors.right: parent.right
        anchors.rightMargin: anchors.leftMargin
        text: page.model.state

        onClicked: page.model.action()
        Component.onCompleted: page.model.requestState()
    }

    Connections {
        target: page.model

        function onErrorChanged() {
            if (page.model.error !== "")
                mainModel.error(page.model.error)
        }
    }

    Connections {
        target: mainModel

        function onAppLanguageChanged() {
            page.model.requestState()
        }
    }
}
