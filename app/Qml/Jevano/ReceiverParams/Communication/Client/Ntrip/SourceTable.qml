import QtQuick

// The "Source Table" row of the NTRIP client: a click asks the model for
// the caster's table and opens it as a page on the stack.
Item {
    id: control

    required property var stack
    required property var model
    required property var modelMountPoint
    readonly property var modelSize: root.modelStyle.size

    width: parent ? parent.width : 0
    height: modelSize.height.cell

    Text {
        id: text_

        anchors.left: parent.left
        anchors.leftMargin: 2
        anchors.verticalCenter: image.verticalCenter
        width: control.width - image.width
        height: control.height
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
        font.pointSize: control.modelSize.text.label
        text: qsTr("Source Table")
    }

    Image {
        id: image

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: root.win32 ? 1 : 0
        height: control.height * 0.34
        width: height
        sourceSize.width: width
        sourceSize.height: height
        source: "qrc:/assets/right.svg"
        opacity: 0.45
    }

    MouseArea {
        anchors.fill: parent
        onClicked: {
            control.focus = true
            control.model.update()
            const page = Qt.platform.os === "android" ? "qrc:/main/Qml/Components/Page.qml"
                                                      : "qrc:/main/Qml/Components/Group/Page.qml"
            control.stack.push([page, {
                name: text_.text,
                stack: control.stack,
                source: "qrc:/main/Qml/Jevano/ReceiverParams/Communication/Client/Ntrip/SourceTable/Block.qml",
                props: { stack: control.stack, model: control.model, modelMountPoint: control.modelMountPoint }
            }])
        }
    }
}
