import QtQuick
import "." as NW

// The password of a network end point, hidden until the eye shows it.
NW.Param {
    required property var model

    name: qsTr("Password")
    value: model.password
    secret: true

    onValueChanged: model.password = value
}
