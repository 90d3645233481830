import QtQuick
import "../../Components/Text" as CText
import "../../Components/Bottom.js" as Bottom

// The results of a running distance-to-last measurement: both distances,
// the azimuth towards the starting point and the solution kind.
Item {
    id: block

    required property var model
    readonly property bool active: model.active
    readonly property var lastChild: Bottom.lastShown(block)

    height: Bottom.of(lastChild)

    CText.ParamDynHgt {
        id: dist2d

        anchors.top: parent.top
        width: parent.width
        widthValue: width * 0.5
        fontBold: true
        fontShift: 4
        param: ({ name: qsTr("Distance 2D, m"), value: block.model.dist2d.toFixed(4) })
    }

    CText.ParamDynHgt {
        id: dist3d

        anchors.top: dist2d.bottom
        anchors.topMargin: 4
        width: parent.width
        widthValue: width * 0.5
        fontBold: true
        fontShift: 4
        param: ({ name: qsTr("Distance 3D, m"), value: block.model.dist3d.toFixed(4) })
    }

    CText.ParamDynHgt {
        id: azimuth

        anchors.top: dist3d.bottom
        anchors.topMargin: 4
        width: parent.width
        widthValue: width * 0.5
        fontBold: true
        fontShift: 4
        param: ({ name: qsTr("Azimuth, %1").arg("\u00B0"), value: String(block.model.azimuth) })
    }

    CText.ParamDynHgt {
        id: solution

        anchors.top: azimuth.bottom
        anchors.topMargin: 4
        width: parent.width
        widthValue: width * 0.5
        fontBold: true
        fontShift: 1
        param: ({ name: qsTr("Solution"), value: block.model.solution })
    }
}
