import QtQuick
import "../../../Components/ExpandedList" as CExpandedList
import "Client" as CClient

// The Client section: the common rows, the TCP client, the remote
// receiver, the NTRIP client and server, and SISNeT, one under the other.
CExpandedList.Actions {
    id: control

    required property var stack

    height: childrenRect.height

    CClient.Common {
        id: com
        anchors.top: parent.top
        anchors.topMargin: 2
        model: control.model
        stack: control.stack
    }
    CClient.Tcp {
        id: tcp
        anchors.top: com.bottom
        anchors.topMargin: 12
        model: control.model.tcp
        stack: control.stack
    }
    CClient.Rcv {
        id: rcv
        anchors.top: tcp.bottom
        anchors.topMargin: 12
        model: control.model.rcv
    }
    CClient.Ntrip {
        id: ntrcl
        anchors.top: rcv.bottom
        anchors.topMargin: 12
        model: control.model.ntrip.client
        stack: control.stack
        subtitle: qsTr("NTRIP Client")
        server: false
    }
    CClient.Ntrip {
        id: ntrsr
        anchors.top: ntrcl.bottom
        anchors.topMargin: 12
        model: control.model.ntrip.server
        stack: control.stack
        subtitle: qsTr("NTRIP Server")
        server: true
    }
    CClient.Sisnet {
        anchors.top: ntrsr.bottom
        anchors.topMargin: 12
        model: control.model.sisnet
    }
}
