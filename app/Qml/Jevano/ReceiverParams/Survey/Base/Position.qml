import QtQuick
import "../../../../Components/Text" as CText
import "../../../../Components/Enum" as CEnum
import "Position" as VPosition

// The reference position of the base: its coordinate system, and the
// antenna phase centre and reference point, each as X, Y, Z or as latitude,
// longitude and altitude. Switching the system only shows the other
// blocks; it writes nothing.
Item {
    id: position

    required property var model
    required property var stack
    readonly property bool csGeo: model.csType.index === 0

    // The blocks shown: those of the system chosen, each as high as it is
    // laid out (a geographic block grows where its rows stand their names
    // above their parts).
    readonly property Item apcShown: csGeo ? apcGeo : apcXyz
    readonly property Item arpShown: csGeo ? arpGeo : arpXyz

    width: parent ? parent.width : 0
    height: arpShown.y + arpShown.height

    CText.Subtitle {
        id: title

        text: qsTr("Reference Position")
    }

    CEnum.Param {
        id: csType

        anchors.top: title.bottom
        width: position.width
        model: position.model.csType
        stack: position.stack
    }

    CText.Name {
        id: apcTitle

        anchors.top: csType.bottom
        anchors.verticalCenter: undefined
        width: position.width - 2
        text: qsTr("Antenna Phase Center Position (APC)")
        font.bold: true
    }

    VPosition.Xyz {
        id: apcXyz

        anchors.top: apcTitle.bottom
        visible: !position.csGeo
        xyz: position.model.apc.xyz
    }

    VPosition.Geo {
        id: apcGeo

        anchors.top: apcTitle.bottom
        visible: position.csGeo
        geo: position.model.apc.geo
        stack: position.stack
    }

    CText.Name {
        id: arpTitle

        anchors.top: position.apcShown.bottom
        anchors.topMargin: 8
        anchors.verticalCenter: undefined
        width: position.width - 2
        text: qsTr("Antenna Reference Point Position (ARP)")
        font.bold: true
    }

    VPosition.Xyz {
        id: arpXyz

        anchors.top: arpTitle.bottom
        visible: !position.csGeo
        xyz: position.model.arp.xyz
    }

    VPosition.Geo {
        id: arpGeo

        anchors.top: arpTitle.bottom
        visible: position.csGeo
        geo: position.model.arp.geo
        stack: position.stack
    }
}
