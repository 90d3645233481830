import QtQuick
import "../../../../Components" as C

// The "Source Table" row: a click opens the caster's source table on the
// stack.
Item {
    id: row

    required property var stack
    required property var model
    readonly property var modelSize: root.modelStyle.size

    width: parent ? parent.width : 0
    height: modelSize.height.cell

    C.Text {
        id: label

        anchors.left: parent.left
        anchors.leftMargin: 2
        anchors.verticalCenter: image.verticalCenter
        width: row.width - image.width
        height: row.height
        horizontalAlignment: Text.AlignLeft
        text: qsTr("Source Table")
    }

    Image {
        id: image

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: root.win32 ? 1 : 0
        width: row.height * 0.34
        height: width
        sourceSize.width: width
        sourceSize.height: height
        opacity: 0.45
        source: row.enabled ? "qrc:/assets/right.svg" : "qrc:/assets/rightX.svg"
    }

    MouseArea {
        anchors.fill: parent

        onClicked: {
            row.forceActiveFocus()
            row.stack.push(["qrc:/main/Qml/Components/Group/Page.qml", {
                name: label.text,
                stack: row.stack,
                source: "qrc:/main/Qml/Tools/Ntrip/Client/Corrections/SourceTable/Block.qml",
                props: { stack: row.stack, model: row.model }
            }])
        }
    }
}
