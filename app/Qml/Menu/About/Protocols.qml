import QtQuick
import "../../Components/Text" as CText
import "../../Components/Enum" as CEnum

// A row that names the device protocols searched in default mode; its
// value cell opens a page of switches, one per protocol.
Item {
    id: protocols

    required property var stack
    required property var model
    property alias title: name.text
    readonly property var items: model.selectedItems
    readonly property bool exist: items.length > 0

    implicitWidth: parent ? parent.width : 0
    height: Math.max(name.height, value.height, root.modelStyle.size.height.cell)

    CText.Name {
        id: name

        width: protocols.width / 2
        anchors.top: parent.top
        anchors.verticalCenter: undefined
        height: implicitHeight
        text: qsTr("Provided protocols in default mode")
        maximumLineCount: undefined
    }

    CEnum.Cell {
        id: value

        anchors.left: name.right
        anchors.leftMargin: 2
        anchors.right: parent.right
        anchors.rightMargin: 2
        anchors.verticalCenter: name.verticalCenter
        name: protocols.title
        model: protocols.model
        stack: protocols.stack
        source: "qrc:/main/Qml/Components/Enum/Page.qml"
        props: {
            "name": Qt.binding(() => protocols.title),
            "model": protocols.model,
            "stack": protocols.stack,
            "source": "qrc:/main/Qml/Menu/About/Protocols/Page.qml",
            "props": { "model": protocols.model }
        }
        value: protocols.exist ? protocols.items : qsTr("< none >")

        // Without a protocol the cell warns in bold red; otherwise it keeps
        // its own look.
        Binding on textBold {
            when: !protocols.exist
            value: true
        }

        Binding on textColor {
            when: !protocols.exist
            value: "red"
        }
    }
}
