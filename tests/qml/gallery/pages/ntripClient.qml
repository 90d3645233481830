import QtQuick
import QtQuick.Controls
import Enums
import Kit

// The NTRIP client section with a caster that has answered and a stream
// that has brought corrections (stand-in models).
Harness {
    id: root
    width: 420
    height: 900

    QtObject {
        id: client

        property bool expanded: true
        property string host: "rtk.example.org"
        property int port: 2101
        property string login: "surveyor"
        property string password: "secret"
        property string mountPoint: "RTCM3_MSM"
        property string serverInfo: "NTRIP Caster 2.0.45, Ntrip/2.0"
        property QtObject recents: QtObject {
            signal update()
            signal select(string host, int port)
        }
        property QtObject sourceTable: QtObject {
            signal request()
            signal clear()
        }
        property QtObject corrections: QtObject {
            property bool process: false
            property real bytes: 1536000
            property real packets: 1500
            property string dateLast: "12.12.2026 20:41:07"
            signal request()
            signal stop()
            signal abort()
            signal error(string err)
            signal recovered()
        }
        property QtObject nmea: QtObject {
            property bool enable: true
            property RecordingChoice period: RecordingChoice {
                values: ["Once", "1 second", "5 seconds"]
                index: 1
            }
        }
        property RecordingChoice dataFormat: RecordingChoice {
            values: ["RTCM3", "RTCM", "CMR", "Compass", "Auto", "Generic"]
            index: 0
        }
        property RecordingChoice version: RecordingChoice {
            values: ["1.0", "2.0"]
            index: 1
        }
        property RecordingChoice receiver: RecordingChoice {
            values: ["Unknown", "Razero", "U-blox"]
            index: 1
        }

        signal update()
        signal idle()
    }

    StackView {
        id: stack
        anchors.fill: parent
        initialItem: Flickable {
            contentHeight: section.height
            Loader {
                id: section
                width: parent.width
                Component.onCompleted: setSource("qrc:/main/Qml/Tools/Ntrip/Client.qml", {
                    page: Enums.LastActivePage.Tools, model: client, stack: stack })
            }
        }
    }
}
