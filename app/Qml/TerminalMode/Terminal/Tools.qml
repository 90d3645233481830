import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import "../../Components" as C

// The tools side panel of the terminal mode, shown while its model is
// active: the NMEA measurements, distance to last, the NTRIP client and the
// modem section, each a collapsible section; the sections' own pages open
// on the panel's stack. Hiding it stops nothing; when it goes, the distance
// measurement and the correction stream are stopped.
Rectangle {
    id: control

    required property int page
    required property var model

    visible: model.active
    clip: true
    radius: 4
    border.width: 1
    border.color: Material.frameColor

    C.Title {
        id: title

        anchors.top: parent.top
        anchors.topMargin: 10
        anchors.left: parent.left
        anchors.leftMargin: 4
        anchors.right: parent.right
        anchors.rightMargin: 4
        height: 35
        name: qsTr("Tools")
    }

    StackView {
        id: stack

        readonly property var modelTools: control.model

        anchors.horizontalCenter: title.horizontalCenter
        anchors.top: title.bottom
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 4
        width: title.width
        height: control.height
        clip: true

        initialItem: C.ExpandedList {
            model: [
                {
                    title: qsTr("Measurements"),
                    source: "qrc:/main/Qml/TerminalMode/Terminal/Tools/Nmea.qml",
                    props: { page: control.page, model: control.model.nmea }
                },
                {
                    title: qsTr("Distance to Last"),
                    source: "qrc:/main/Qml/Tools/DistToLast.qml",
                    props: { page: control.page, model: control.model.distToLast, stack: stack }
                },
                {
                    title: qsTr("Ntrip Client"),
                    source: "qrc:/main/Qml/Tools/Ntrip/Client.qml",
                    props: { page: control.page, model: control.model.ntripClient, stack: stack }
                },
                {
                    title: qsTr("Razero Modem"),
                    source: "qrc:/main/Qml/TerminalMode/Terminal/Tools/RazeroModem.qml",
                    props: { model: control.model.razeroModem }
                }
            ]
        }

        Component.onDestruction: {
            stack.modelTools.distToLast.stopProcess()
            stack.modelTools.ntripClient.corrections.stop()
        }
    }
}
