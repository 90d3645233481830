import QtQuick
import "../../../../Components/Text" as CText
import "." as VSensors

// The magnetometer and accelerometer block: heading, induction and
// acceleration groups and temperature, or "No Data".
VSensors.Block {
    id: magnetic

    component Param: CText.Param {
        height: root.modelStyle.size.height.cell - 15
    }

    title: qsTr("Magnetic")

    CText.Param { id: heading; anchors.top: parent.top; param: magnetic.model.heading }

    Item {
        id: induction

        width: parent.width
        anchors.top: heading.bottom
        height: childrenRect.height

        Param { id: inductionF; anchors.top: parent.top; param: magnetic.model.inductionF }
        Param { id: inductionX; anchors.top: inductionF.bottom; param: magnetic.model.inductionX; fontShift: -1 }
        Param { id: inductionY; anchors.top: inductionX.bottom; param: magnetic.model.inductionY; fontShift: -1 }
        Param { anchors.top: inductionY.bottom; param: magnetic.model.inductionZ; fontShift: -1 }
    }

    Item {
        id: acceleration

        width: parent.width
        anchors.top: induction.bottom
        anchors.topMargin: 10
        height: childrenRect.height

        Param { id: accelerationF; anchors.top: parent.top; param: magnetic.model.accelerationF }
        Param { id: accelerationX; anchors.top: accelerationF.bottom; param: magnetic.model.accelerationX; fontShift: -1 }
        Param { id: accelerationY; anchors.top: accelerationX.bottom; param: magnetic.model.accelerationY; fontShift: -1 }
        Param { anchors.top: accelerationY.bottom; param: magnetic.model.accelerationZ; fontShift: -1 }
    }

    CText.Param { anchors.top: acceleration.bottom; param: magnetic.model.temperature }
}
