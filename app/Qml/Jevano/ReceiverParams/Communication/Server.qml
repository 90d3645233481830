import QtQuick
import "../../../Components/Enum" as CEnum
import "../../../Components/ExpandedList" as CExpandedList
import "../../../Components/Switch" as CSwitch
import "../../../Components/Text" as CText
import "../../../Components/TextField" as CTextField

// The Server section: the TCP, FTP, NTP and PTP servers of the receiver.
// The TCP server password is a secret: echoed as a password, with the eye.
CExpandedList.Actions {
    id: control

    required property var stack

    height: childrenRect.height

    Group {
        id: tcp

        readonly property var model: control.model.tcp

        anchors.top: parent.top
        anchors.topMargin: 0

        CText.Subtitle {
            id: tcpSub
            text: qsTr("TCP")
        }
        CTextField.Param {
            id: tcpPort
            anchors.top: tcpSub.bottom
            param: tcp.model.port
        }
        CTextField.Param {
            id: tcpTimeout
            anchors.top: tcpPort.bottom
            param: tcp.model.connectionTimeout
        }
        CSwitch.Param {
            id: tls
            anchors.top: tcpTimeout.bottom
            anchors.topMargin: 2
            param: tcp.model.tlsMode
        }
        CTextField.Param {
            id: outPort
            anchors.top: tls.bottom
            param: tcp.model.outputPort
        }
        CTextField.Param {
            id: outTimeout
            anchors.top: outPort.bottom
            param: tcp.model.outputConnectionTimeout
        }
        CTextField.Param {
            anchors.top: outTimeout.bottom
            param: tcp.model.password
            passwordMode: true
        }
    }

    Group {
        id: ftp

        readonly property var model: control.model.ftp

        anchors.top: tcp.bottom

        CText.Subtitle {
            id: ftpSub
            text: qsTr("FTP")
        }
        CTextField.Param {
            id: ftpPort
            anchors.top: ftpSub.bottom
            param: ftp.model.port
        }
        CTextField.Param {
            anchors.top: ftpPort.bottom
            param: ftp.model.connectionTimeout
        }
    }

    Group {
        id: ntp

        readonly property var model: control.model.ntp

        anchors.top: ftp.bottom

        CText.Subtitle {
            id: ntpSub
            text: qsTr("NTP")
        }
        CTextField.Param {
            id: ntpPort
            anchors.top: ntpSub.bottom
            param: ntp.model.port
        }
        CText.Param {
            id: requests
            anchors.top: ntpPort.bottom
            param: ntp.model.requests
        }
        CText.Param {
            id: replies
            anchors.top: requests.bottom
            param: ntp.model.replies
        }
        CText.Param {
            anchors.top: replies.bottom
            param: ntp.model.error
        }
    }

    Group {
        id: ptp

        readonly property var model: control.model.ptp

        anchors.top: ntp.bottom

        CText.Subtitle {
            id: ptpSub
            text: qsTr("PTP")
        }
        CSwitch.Param {
            id: ptpMode
            anchors.top: ptpSub.bottom
            param: ptp.model.mode
        }
        CTextField.Param {
            id: rms
            anchors.top: ptpMode.bottom
            param: ptp.model.maximumTimeRms
        }
        CSwitch.Param {
            id: sync
            anchors.top: rms.bottom
            anchors.topMargin: 2
            param: ptp.model.checkTimeSync
        }
        CSwitch.Param {
            id: oneStep
            anchors.top: sync.bottom
            param: ptp.model.oneStep
        }
        CEnum.Param {
            id: version
            anchors.top: oneStep.bottom
            model: ptp.model.version
            stack: control.stack
            widthValue: width * 0.2
        }
        CText.Param {
            id: portState
            anchors.top: version.bottom
            param: ptp.model.portState
        }
        CText.Param {
            id: clockSync
            anchors.top: portState.bottom
            param: ptp.model.clockSyncState
        }
        CText.Param {
            anchors.top: clockSync.bottom
            param: ptp.model.currentVersion
        }
    }
}
