import QtQuick
import "../../Components" as C
import "../../Components/ExpandedList" as CExpandedList
import "Client" as Client

// The NTRIP client section: the caster and the corrections to ask it for,
// what has arrived, and Start and Stop of the stream. Every value lives in
// the client model; the editors are locked while a stream runs.
CExpandedList.Actions {
    id: section

    required property var stack
    readonly property var modelCors: model.corrections
    readonly property bool process: modelCors.process
    // The stream's last text on the status line, while no other text has
    // taken its place there.
    property string shownError: ""

    width: parent ? parent.width : 0
    height: childrenRect.height


    Item {
        id: params

        readonly property int margin: 2

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: margin
        anchors.rightMargin: margin
        y: 0
        height: corrections.y + corrections.height - server.y
        enabled: !section.process

        Client.Server {
            id: server

            anchors.top: parent.top
            anchors.topMargin: 4
            width: parent.width
            stack: section.stack
            modelClient: section.model
        }

        Client.Corrections {
            id: corrections

            anchors.top: server.bottom
            anchors.topMargin: params.margin
            width: parent.width
            stack: section.stack
            modelClient: section.model
        }
    }

    Client.ArrivedData {
        id: arrivedData

        anchors.top: params.bottom
        width: parent.width
        modelCors: section.modelCors
    }

    C.Button {
        id: btnStart

        anchors.top: arrivedData.bottom
        anchors.topMargin: 10
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: -parent.width / 4
        width: parent.width / 3
        enabled: !section.process
        text: qsTr("Start")

        onClicked: section.modelCors.request()
    }

    C.Button {
        id: btnStop

        anchors.verticalCenter: btnStart.verticalCenter
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: -btnStart.anchors.horizontalCenterOffset
        width: btnStart.width
        enabled: section.process
        text: qsTr("Stop")

        onClicked: section.modelCors.stop()
        onPressAndHold: section.modelCors.abort()
    }

    Connections {
        target: section.modelCors

        // The stream starts: the line's last text is past. A section made
        // while a stream runs (the page opened again) leaves the line alone.
        function onProcessChanged() {
            if (section.modelCors.process)
                mainModel.error("")
        }

        function onError(err) {
            mainModel.error(err)
            section.shownError = err
        }

        // Positions reach the caster again: a failure of their upload leaves
        // the status line, unless another text took its place.
        function onRecovered() {
            if (section.shownError !== "")
                mainModel.error("")
        }
    }

    Connections {
        target: mainModel

        function onError(value) {
            if (value !== section.shownError)
                section.shownError = ""
        }

        function onMessage() {
            section.shownError = ""
        }
    }
}
