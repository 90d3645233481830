import QtQuick
import "../../../Components/Enum" as CEnum
import "../../../Components/Switch" as CSwitch
import "../../../Components/Text" as CText
import "../../../Components/TextField" as CTextField
import "Corrections" as Corrections
import "../../../Components/Bottom.js" as Bottom

// The corrections to ask the caster for: the mount point (typed or picked
// from the source table), the data format, GGA upload and the NTRIP
// version. The receiver type is kept as stored and not shown.
Item {
    id: block

    required property var stack
    required property var modelClient
    readonly property var modelNmea: modelClient.nmea
    readonly property int margin: 2
    readonly property var lastChild: Bottom.lastShown(block)

    height: Bottom.of(lastChild)

    CText.Subtitle {
        id: subtitle

        width: parent.width
        text: qsTr("Corrections")
    }

    CEnum.Param {
        id: receiver

        anchors.top: subtitle.bottom
        anchors.topMargin: block.margin
        width: parent.width
        visible: false
        name: qsTr("Receiver")
        model: block.modelClient.receiver
        stack: block.stack
    }

    Corrections.SourceTable {
        id: sourceTable

        anchors.top: receiver.visible ? receiver.bottom : subtitle.bottom
        anchors.topMargin: receiver.visible ? block.margin : 0
        width: parent.width
        stack: block.stack
        model: block.modelClient.sourceTable
    }

    CTextField.Param2 {
        id: mountPoint

        anchors.top: sourceTable.bottom
        anchors.topMargin: block.margin
        width: parent.width
        widthValue: width * 0.5
        param: ({ name: qsTr("Mount Point"), value: block.modelClient.mountPoint })

        onValid: block.modelClient.mountPoint = param.value
    }

    CEnum.Param {
        id: dataFormat

        anchors.top: mountPoint.bottom
        anchors.topMargin: 3 * block.margin
        width: parent.width
        name: qsTr("Format")
        model: block.modelClient.dataFormat
        stack: block.stack
    }

    CSwitch.Param {
        id: nmea

        anchors.top: dataFormat.visible ? dataFormat.bottom : mountPoint.bottom
        anchors.topMargin: dataFormat.visible ? block.margin : 3 * block.margin
        width: parent.width
        param: ({ name: qsTr("Nmea (GGA)"), value: block.modelNmea.enable })

        onParamValueChanged: checked => block.modelNmea.enable = checked
    }

    CEnum.Param {
        id: period

        anchors.top: nmea.bottom
        anchors.topMargin: block.margin
        width: parent.width
        name: qsTr("Nmea period")
        model: block.modelNmea.period
        stack: block.stack
    }

    CEnum.Param {
        id: version

        anchors.top: period.bottom
        anchors.topMargin: block.margin
        width: parent.width
        name: qsTr("Ntrip version")
        model: block.modelClient.version
        stack: block.stack
    }

    Connections {
        target: mainModel

        function onAppLanguageChanged() {
            block.modelNmea.period.retranslate()
        }
    }
}
