import QtQuick
import "." as C

// A row that leads to a page: `caption` at the left, a right arrow at the
// right. A click emits `activated`, then pushes `pageUrl` on `stack`, named
// by the caption (in the language shown, also after a switch), with the
// page content `content` and its properties `contentProps`. A caption too
// long for one line breaks into a second one unless `wraps` is false.
Item {
    id: row

    required property var stack
    required property string caption
    required property url content
    required property var contentProps
    property url pageUrl: "qrc:/main/Qml/Components/Group/Page.qml"
    property bool wraps: true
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
        wrapMode: row.wraps ? Text.WrapAtWordBoundaryOrAnywhere : Text.NoWrap
        text: row.caption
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
                name: Qt.binding(() => row.caption),
                stack: row.stack,
                source: row.content,
                props: row.contentProps
            }])
        }
    }
}
