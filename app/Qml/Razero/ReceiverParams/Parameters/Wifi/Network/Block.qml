import QtQuick
import "../../../../../Components/Text" as CText
import "." as VNetwork

// The networks page: "Waiting ..." while the receiver is asked, then the
// list, or in red why there is none.
Item {
    id: block

    required property var stack
    required property var model
    readonly property bool waitData: model.waitData

    function errorInfo(err) {
        title.text = err
        title.fontShift = 9
        title.color = "red"
    }

    Component.onCompleted: model.request()
    Component.onDestruction: model.stop()

    CText.Title {
        id: title

        anchors.verticalCenter: undefined
        anchors.fill: parent
        height: undefined
        visible: block.waitData
        text: qsTr("Waiting ...")
        fontShift: 10
        color: root.modelStyle.color.general.tertiary
    }

    VNetwork.List {
        anchors.fill: parent
        visible: !block.waitData
        stack: block.stack
        model: block.model
    }

    Connections {
        target: block.model

        function onError() {
            block.errorInfo(qsTr("Failed to parse the receiver response"))
        }

        function onTimeout() {
            block.errorInfo(qsTr("There is no response from the receiver"))
        }
    }
}
