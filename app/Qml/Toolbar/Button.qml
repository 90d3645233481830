import QtQuick
import main.Model.Style

// A page button of the main tool bar: a square icon that shows its page;
// the button of the page shown is drawn highlighted.
Rectangle {
    id: button

    required property var model
    required property int page
    required property var srcImage
    readonly property int lastActivePage: model.lastActivePage
    readonly property string srcUp: srcImage[0]
    readonly property string srcFocus: srcImage[1]

    function setView() {
        if (lastActivePage === page) {
            color = MainStyle.color.general.secondary
            border.width = 0
        } else {
            color = MainStyle.color.general.primary
            border.width = 2
            border.color = MainStyle.color.general.secondary
        }
    }

    function showHover() {
        image.source = area.containsMouse ? srcFocus : srcUp
    }

    implicitHeight: parent ? parent.height * 0.82 : 0
    width: height
    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    radius: 10

    Component.onCompleted: setView()
    onLastActivePageChanged: setView()
    onSrcUpChanged: showHover()
    onSrcFocusChanged: showHover()

    Image {
        id: image

        anchors.fill: parent
        anchors.margins: 4
        sourceSize.width: width
        sourceSize.height: height
        Component.onCompleted: source = button.srcUp
    }

    MouseArea {
        id: area

        anchors.fill: parent
        hoverEnabled: true
        onContainsMouseChanged: button.showHover()
        onClicked: button.model.lastActivePage = button.page
    }
}
