import QtQuick
import "../../../Components/Text" as CText

// What the running or the last correction stream brought.
Item {
    id: block

    required property var modelCors
    readonly property int margin: 2

    height: childrenRect.height

    CText.Subtitle {
        id: title

        width: parent.width
        height: root.modelStyle.size.height.cell
        text: qsTr("Arrived Data")
    }

    CText.Param_eq {
        id: bytes

        anchors.top: title.bottom
        width: parent.width
        param: ({ name: qsTr("Size"), value: Qt.locale(Qt.uiLanguage).formattedDataSize(block.modelCors.bytes, 2,
                                                                                        Locale.DataSizeTraditionalFormat) })
    }

    CText.Param_eq {
        id: packets

        anchors.top: bytes.bottom
        anchors.topMargin: block.margin
        width: parent.width
        param: ({ name: qsTr("Packets"), value: String(block.modelCors.packets) })
    }

    CText.Param_eq {
        id: dateLast

        anchors.top: packets.bottom
        anchors.topMargin: block.margin
        width: parent.width
        param: ({ name: qsTr("Last Date (Local)"), value: block.modelCors.dateLast })
    }
}
