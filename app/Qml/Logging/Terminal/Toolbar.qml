import QtQuick
import QtQuick.Window
import "Toolbar" as LToolbar

// The raw-data logging controls: Start asks for a file; while logging runs,
// Stop keeps the file and Cancel deletes it, each after a confirmation. The
// look follows the one logging model; failures go to the status line.
Item {
    id: strip

    required property var model
    readonly property bool android: root.android
    readonly property int marginHorAndroid: Screen.devicePixelRatio <= 2 ? 4 : 6
    readonly property int marginHor: android ? marginHorAndroid : 10

    function widthSum() {
        let sum = 0
        for (let i = 0; i < children.length; ++i)
            sum += children[i].width
        return sum
    }

    height: root.modelStyle.size.height.pageToolbar
    width: widthSum()

    Connections {
        target: strip.model

        function onErrorOccured(value) {
            mainModel.error(value)
        }
    }

    LToolbar.StartButton {
        id: start

        anchors.left: parent.left
        anchors.leftMargin: strip.marginHor
        model: strip.model
    }

    LToolbar.StopButton {
        id: stop

        anchors.left: start.right
        anchors.leftMargin: strip.marginHor
        height: strip.height * 0.62
        model: strip.model
    }

    LToolbar.CancelButton {
        anchors.left: stop.right
        anchors.leftMargin: strip.marginHor
        height: stop.height
        model: strip.model
    }
}
