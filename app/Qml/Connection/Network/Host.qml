import QtQuick
import "." as NW

// The host of a network end point.
NW.Param {
    required property var model

    name: qsTr("Host")
    value: model.host

    onValueChanged: model.host = value
}
