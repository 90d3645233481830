import QtQuick
import "../../../../../Components/TextField" as CTextField

// A position as X, Y and Z. A committed field writes its text, as typed,
// into its coordinate.
Item {
    id: block

    required property var xyz

    width: parent ? parent.width : 0
    height: z.y + z.height

    CTextField.Param {
        id: x

        width: block.width
        param: ({ name: qsTr("X"), value: block.xyz.x })
        onValid: block.xyz.x = param.value
    }

    CTextField.Param {
        id: y

        anchors.top: x.bottom
        width: block.width
        param: ({ name: qsTr("Y"), value: block.xyz.y })
        onValid: block.xyz.y = param.value
    }

    CTextField.Param {
        id: z

        anchors.top: y.bottom
        width: block.width
        param: ({ name: qsTr("Z"), value: block.xyz.z })
        onValid: block.xyz.z = param.value
    }
}
