import QtQuick
import "../../Components/Text" as CText
import "../../Components/TextField" as CTextField

// One row of the network editor: a name and a field that hands every edit
// on as a change of `value`. A secret row hides its text behind the eye.
Item {
    id: row

    required property string name
    required property string value
    property real widthName: width * 0.6
    property bool secret: false

    implicitWidth: parent ? parent.width : 0
    implicitHeight: root.modelStyle.size.height.cell

    CText.Name {
        id: label

        width: row.widthName
        text: row.name
    }

    CTextField.Edited {
        id: field

        anchors.right: parent.right
        anchors.rightMargin: label.anchors.leftMargin
        anchors.verticalCenter: label.verticalCenter
        width: row.width - label.width
        value: row.value
        echoMode: row.secret ? TextInput.Password : TextInput.Normal
        passwordEye: row.secret

        onValueChanged: row.value = value
    }
}
