import QtQuick
import QtQuick.Controls.Material
import "../../../../Components" as C
import "../../../../Components/Text" as CText
import "../../../../Components/TextField" as CTextField
import "File" as VFile

// One recording slot: its title with the availability switch, the file
// name prefix, the record period and, while recording, the current file.
C.GroupBox {
    id: card

    required property var model
    required property int index
    readonly property var file: model.file
    readonly property int topMargin: 14

    component Param: Item {
        id: row

        required property var param

        width: parent.width
        height: root.modelStyle.size.height.label

        CTextField.Accepted {
            id: field

            anchors.right: parent.right
            anchors.rightMargin: 2
            width: row.width * 0.3
            value: row.param.value
            onSetValue: row.param.value = text
        }

        CText.Name {
            anchors.right: field.left
            anchors.rightMargin: 2
            anchors.verticalCenter: field.verticalCenter
            text: row.param.name
        }
    }

    VFile.Title {
        id: title

        anchors.top: parent.top
        width: parent.width
        model: card.model
        index: card.index
    }

    Param {
        id: prefix

        objectName: "prefix"
        anchors.top: title.bottom
        anchors.topMargin: card.topMargin
        param: card.file.dynamicData[card.index].defaultData.prefix
    }

    Param {
        id: recordPeriod

        objectName: "recordPeriod"
        anchors.top: prefix.bottom
        anchors.topMargin: card.topMargin
        param: card.file.dynamicData[card.index].defaultData.recordPeriod
    }

    VFile.Process {
        anchors.top: recordPeriod.bottom
        anchors.topMargin: card.topMargin
        width: parent.width
        model: card.model
        index: card.index
    }
}
