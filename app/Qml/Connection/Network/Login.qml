import QtQuick
import "." as NW

// The login of a network end point.
NW.Param {
    required property var model

    name: qsTr("Login")
    value: model.login

    onValueChanged: model.login = value
}
