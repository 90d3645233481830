import QtQuick
import "." as C

// The "Source Table" row of an NTRIP client: a text with a right arrow. A
// click emits `activated` (where the user takes the focus and, as it needs,
// asks for the table), then pushes `pageUrl` on `stack` with the page content
// `content` and its properties `contentProps`.
Item {
    id: row

    required property var stack
    required property var model
    required property url content
    required property var contentProps
    property url pageUrl: "qrc:/main/Qml/Components/Group/Page.qml"
    readonly property var modelSize: root.modelStyle.size

    signal activated()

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
            row.activated()
            row.stack.push([row.pageUrl, {
                name: label.text,
                stack: row.stack,
                source: row.content,
                props: row.contentProps
            }])
        }
    }
}
