import QtQuick
import QtQuick.Controls
import "../../Components" as C
import "." as TT

// The tools side panel of the terminal mode, shown while its model is
// active: the NMEA measurements, distance to last, the NTRIP client and the
// modem section, each a collapsible section; the sections' own pages open
// on the panel's stack. Hiding it stops nothing; when it goes, the distance
// measurement and the correction stream are stopped.
TT.SidePanel {
    id: control

    required property int page

    titleText: qsTr("Tools")

    StackView {
        id: stack

        readonly property var modelTools: control.model

        anchors.horizontalCenter: control.titleLine.horizontalCenter
        anchors.top: control.titleLine.bottom
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 4
        width: control.titleLine.width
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
