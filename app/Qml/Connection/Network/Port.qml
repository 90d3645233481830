import QtQuick
import "." as NW

// The port of a network end point.
NW.Param {
    required property var model

    name: qsTr("Port")
    value: model.port

    onValueChanged: model.port = value
}
