import QtQuick
import "." as SP

// What the system tells of the chosen serial port, in a thin frame.
Rectangle {
    id: box

    required property var model

    width: parent ? parent.width : 0
    height: description.y + description.height + 6
    radius: 2
    color: "transparent"
    border.width: 1
    border.color: "#cccccc"

    Item {
        id: area

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 6

        SP.InfoLine {
            id: manufacturer

            anchors.top: parent.top
            name: qsTr("Manufacturer")
            value: box.model.manufacturer
        }

        SP.InfoLine {
            id: serialNumber

            anchors.top: manufacturer.bottom
            name: qsTr("Serial Number")
            value: box.model.serialNumber
        }

        SP.InfoLine {
            id: systemLocation

            anchors.top: serialNumber.bottom
            name: qsTr("System Location")
            value: box.model.systemLocation
        }

        SP.InfoLine {
            id: description

            anchors.top: systemLocation.bottom
            name: qsTr("Description")
            value: box.model.description
        }
    }
}
