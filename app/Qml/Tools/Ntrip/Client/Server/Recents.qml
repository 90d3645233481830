import QtQuick

// The "Recent servers" row: a click opens the recent casters on the stack.
Item {
    id: row

    required property var stack
    required property var model
    readonly property var modelSize: root.modelStyle.size
    readonly property var modelColor: root.modelStyle.color

    width: parent ? parent.width : 0
    height: modelSize.height.cell

    Text {
        id: text_

        anchors.left: parent.left
        anchors.leftMargin: 2
        anchors.verticalCenter: image.verticalCenter
        width: row.width - image.width
        height: row.height
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        font.pointSize: row.modelSize.text.label
        color: row.enabled ? "black" : row.modelColor.disable.primary
        elide: Text.ElideRight
        textFormat: Text.PlainText
        text: qsTr("Recent servers")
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
            row.model.update()
            row.stack.push(["qrc:/main/Qml/Components/Group/Page.qml", {
                name: text_.text,
                stack: row.stack,
                source: "qrc:/main/Qml/Tools/Ntrip/Client/Server/Recents/Block.qml",
                props: { stack: row.stack, model: row.model }
            }])
        }
    }
}
