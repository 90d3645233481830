import QtQuick

// A square icon button that shows `srcFocus` while the pointer is over it
// and `srcUp` otherwise.
Rectangle {
    id: button

    required property string srcUp
    required property string srcFocus
    readonly property var modelColorGeneral: root.modelStyle.color.general

    signal clicked()

    width: height
    height: parent ? parent.height * 0.85 : 0
    radius: 6
    color: modelColorGeneral.tertiary
    border.width: 2
    border.color: modelColorGeneral.secondary

    onSrcUpChanged: mouse.hoveredChanged()

    Image {
        id: image

        anchors.fill: parent
        anchors.margins: 3
        sourceSize.width: width
        sourceSize.height: height
        source: button.srcUp
    }

    MouseArea {
        id: mouse

        anchors.fill: parent
        hoverEnabled: true
        onHoveredChanged: image.source = containsMouse ? button.srcFocus : button.srcUp
        onClicked: button.clicked()
    }
}
