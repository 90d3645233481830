import QtQuick
import "../../../Components/Text" as CText

// The header row of the data link table: column titles, the short ones
// explained in tool tips.
Rectangle {
    id: header

    // The owner of the column widths (widthPort, widthDecoder, ...).
    required property var columns

    color: root.modelStyle.color.general.secondary

    CText.Name {
        id: port

        width: header.columns.widthPort
        text: qsTr("Port")
        font.bold: true
        color: decoder.color
    }

    CText.Title {
        id: decoder

        anchors.left: port.right
        width: header.columns.widthDecoder
        text: qsTr("Type")
    }

    CText.Title {
        id: refStation

        anchors.left: decoder.right
        width: header.columns.widthRefStation
        text: qsTr("Base")
    }

    CText.Title {
        id: time

        anchors.left: refStation.right
        width: header.columns.widthTime
        text: qsTr("ET")
        toolTipHeader: qsTr("Elapsed Time, sec (ET)")
        toolTipBody: qsTr("time elapsed since receiving last message")
    }

    CText.Title {
        id: good

        anchors.left: time.right
        width: header.columns.widthGood
        text: qsTr("RM")
        toolTipHeader: qsTr("Received Messages (RM)")
    }

    CText.Title {
        id: bad

        anchors.left: good.right
        width: header.columns.widthBad
        text: qsTr("CM")
        toolTipHeader: qsTr("Corrupt Messages (CM)")
    }

    CText.Title {
        id: quality

        anchors.left: bad.right
        width: header.columns.widthQuality
        text: qsTr("LQ")
        toolTipHeader: qsTr("Link Quality, % (LQ)")
    }

    CText.Title {
        id: latency

        anchors.left: quality.right
        width: header.columns.widthLatency
        text: qsTr("LT")
        toolTipHeader: qsTr("Link Latency, sec (LT)")
    }

    CText.Title {
        anchors.left: latency.right
        width: header.columns.widthPeriod
        text: qsTr("OP")
        toolTipHeader: qsTr("Output Period, sec (OP)")
        toolTipBody: qsTr("output period of corrections being received from reference station")
    }
}
