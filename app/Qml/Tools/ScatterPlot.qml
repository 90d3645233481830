import QtQuick
import "../Components" as C
import "ScatterPlot" as ScatterPlot

// The scatter plot of the receiver's positions: the plan above the height
// over time, the details of a picked point, and Start/Stop of the
// collection. The model collects; the view draws and reports clicks.
Item {
    id: view

    required property var model

    // The graphs share the area; where it is too short to leave each plot
    // its least height under its titles and labels (a small window, the
    // terminal mode's side panel), they keep that height and the area
    // scrolls.
    Flickable {
        id: area

        readonly property real leastPlot: 80

        anchors.top: parent.top
        anchors.topMargin: 2
        anchors.bottom: info.visible ? info.top : button.top
        anchors.bottomMargin: 2
        width: parent.width
        clip: true
        contentWidth: width
        contentHeight: graphs.height
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height

        Item {
            id: graphs

            width: area.width
            height: Math.max(area.height, plane.frame + heights.frame + 8 + 2 * area.leastPlot)

            ScatterPlot.Plane {
                id: plane

                anchors.top: parent.top
                width: parent.width
                // The plots of both graphs equally high.
                height: (parent.height - 8 + plane.frame - heights.frame) / 2
                model: view.model.plane
            }

            ScatterPlot.Height {
                id: heights

                anchors.top: plane.bottom
                anchors.topMargin: 4
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 4
                width: parent.width
                model: view.model.height
            }
        }
    }

    ScatterPlot.Info {
        id: info

        anchors.left: parent.left
        anchors.bottom: button.top
        anchors.bottomMargin: 4
        width: parent.width
        visible: view.model.info.selection
        model: view.model.info
    }

    C.Button {
        id: button

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 2
        width: parent.width / 2
        text: view.model.active ? qsTr("Stop") : qsTr("Start")

        onClicked: {
            if (view.model.active)
                view.model.stop()
            else
                view.model.start()
        }
    }

    Connections {
        target: view.model

        function onInterruptByTime() {
            mainModel.error(qsTr("Scatter plot logging was interrupted after the specified time"))
        }

        function onInterruptedByTimeout() {
            mainModel.error(qsTr("Interrupted by timeout"))
            view.model.stop()
        }
    }

    Component.onDestruction: {
        if (!model.active)
            return
        model.stop()
        model.clear()
    }
}
