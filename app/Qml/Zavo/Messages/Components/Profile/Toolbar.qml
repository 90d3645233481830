import QtQuick
import "../../../../Components/Text" as CText
import "Toolbar" as VToolbar

// The strip of a message profile: open a stored profile, its file name, and
// send it to the receiver (then the current messages are read again).
Rectangle {
    id: toolbar

    required property var model
    required property var modelMessages
    required property var stack
    required property bool sendBtnVisible
    readonly property var modelStyle: root.modelStyle

    height: modelStyle.size.height.cell
    color: modelStyle.color.general.tertiary

    VToolbar.ImageButton {
        id: open

        readonly property bool android: root.android

        objectName: "open"
        anchors.left: parent.left
        anchors.leftMargin: 3
        anchors.verticalCenter: parent.verticalCenter
        srcUp: "qrc:/assets/openU.svg"
        srcFocus: "qrc:/assets/openF.svg"
        onClicked: toolbar.stack.push(android ? "qrc:/main/Qml/Components/Page.qml"
                                              : "qrc:/main/Qml/Components/Group/Page.qml", {
            name: Qt.binding(() => qsTr("Profiles")),
            source: "qrc:/main/Qml/Zavo/Messages/Components/Profile/OpenFilePage.qml",
            props: { modelProfile: toolbar.model, stack: toolbar.stack },
            stack: toolbar.stack
        })
    }

    CText.Cell {
        objectName: "fileName"
        anchors.left: open.right
        anchors.right: send.left
        text: toolbar.model.fileName
        textFormat: Text.PlainText
        color: toolbar.modelStyle.color.general.secondary
        font.bold: true
        font.capitalization: Font.AllUppercase
        fontShift: 1
    }

    VToolbar.ImageButton {
        id: send

        objectName: "send"
        anchors.right: parent.right
        anchors.rightMargin: 3
        anchors.verticalCenter: parent.verticalCenter
        visible: toolbar.sendBtnVisible
        srcUp: "qrc:/assets/sendU.svg"
        srcFocus: "qrc:/assets/sendF.svg"
        onClicked: {
            toolbar.model.send()
            toolbar.modelMessages.update()
        }
    }
}
