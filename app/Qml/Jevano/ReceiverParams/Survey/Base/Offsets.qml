import QtQuick
import "../../../../Components/Text" as CText
import "../../../../Components/TextField" as CTextField

// The offsets between the survey marker and the antenna, and between the
// antenna's L1 and L2 phase centres, each as north, east and height.
Item {
    id: offsets

    required property var model

    component Coords: Item {
        id: block

        required property string subtitle
        required property var coords

        width: parent ? parent.width : 0
        height: heightRow.y + heightRow.height

        CText.Name {
            id: heading

            anchors.top: parent.top
            anchors.verticalCenter: undefined
            width: block.width
            text: block.subtitle
            font.bold: true
        }

        CTextField.Param {
            id: north

            anchors.top: heading.bottom
            width: block.width
            param: block.coords.north
        }

        CTextField.Param {
            id: east

            anchors.top: north.bottom
            width: block.width
            param: block.coords.east
        }

        CTextField.Param {
            id: heightRow

            anchors.top: east.bottom
            width: block.width
            param: block.coords.height
        }
    }

    width: parent ? parent.width : 0
    height: l2apc.y + l2apc.height

    CText.Subtitle {
        id: title

        text: qsTr("Offsets")
    }

    Coords {
        id: apc

        anchors.top: title.bottom
        anchors.topMargin: 4
        subtitle: qsTr("Marker to Antenna Phase Center (APC) Offset")
        coords: offsets.model.apc
    }

    Coords {
        id: arp

        anchors.top: apc.bottom
        anchors.topMargin: 4
        subtitle: qsTr("Marker to the Antenna Reference Point (ARP) Offset")
        coords: offsets.model.arp
    }

    Coords {
        id: l2apc

        anchors.top: arp.bottom
        anchors.topMargin: 4
        subtitle: qsTr("L1 APC to L2 APC Offset")
        coords: offsets.model.l2apc
    }
}
