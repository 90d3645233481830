import QtQuick
import "../Components" as C
import "../Components/Button" as CButton
import "../Components/ExpandedList" as CExpandedList
import "../Components/Text" as CText
import "DistToLast" as DistToLast
import "../Components/Bottom.js" as Bottom

// The distance-to-last section: the starting point, typed in or taken from
// the receiver, and the running measurement from it. The model computes
// everything; the view starts, stops and shows.
CExpandedList.Actions {
    id: section

    required property var stack
    readonly property bool active: results.active
    readonly property var lastChild: Bottom.lastShown(section)

    width: parent ? parent.width : 0
    height: Bottom.of(lastChild)

    // The two buttons' captions at one size.
    CText.SizeGroup {
        id: captions
    }

    C.Position {
        id: position

        anchors.top: parent.top
        width: parent.width
        enabled: !section.active
        model: section.model.position
        stack: section.stack
    }

    C.Button {
        id: autoPos

        anchors.top: position.bottom
        anchors.topMargin: 10
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: -parent.width / 4
        width: parent.width / 3
        enabled: !section.active
        text: qsTr("AutoPos")
        contentItem: CButton.Caption { button: autoPos; sizes: captions }

        onClicked: section.model.autoPos()
    }

    C.Button {
        id: startStop

        anchors.top: autoPos.top
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: -autoPos.anchors.horizontalCenterOffset
        width: parent.width / 3
        text: section.active ? qsTr("Stop") : qsTr("Start")
        contentItem: CButton.Caption { button: startStop; sizes: captions }

        onClicked: {
            if (section.active)
                section.model.stopProcess()
            else
                section.model.startProcess()
        }
    }

    DistToLast.Process {
        id: results

        anchors.top: autoPos.bottom
        anchors.topMargin: 14
        width: parent.width
        visible: active
        model: section.model.process
    }

    Connections {
        target: section.model

        function onInterruptedByTimeout() {
            mainModel.error(qsTr("Interrupted by timeout"))
            section.model.stopProcess()
        }
    }
}
