import QtQuick

// The eye button at the right end of a text field: while the field's
// `passwordEye` is set it shows whether the text is hidden and toggles the
// echo mode on a click. Disabled with the field.
Loader {
    id: eye

    required property var field

    anchors.right: parent.right
    anchors.verticalCenter: parent.verticalCenter
    height: field.height * 0.5
    width: height
    active: field.passwordEye

    sourceComponent: Image {
        readonly property bool hidden: eye.field.echoMode === TextInput.Password

        anchors.fill: parent
        sourceSize.width: width
        sourceSize.height: height
        source: hidden ? (enabled ? "qrc:/assets/eye" : "qrc:/assets/eyeX")
                       : (enabled ? "qrc:/assets/eyeOff" : "qrc:/assets/eyeOffX")

        MouseArea {
            anchors.fill: parent
            onClicked: eye.field.echoMode = eye.field.echoMode === TextInput.Password
                       ? TextInput.Normal : TextInput.Password
        }
    }
}
