import QtQuick
import "../../../Components/Text" as CText

// One data link: its values as the model gives them, in the header's
// columns.
Item {
    id: row

    required property real widthPort
    required property real widthDecoder
    required property real widthRefStation
    required property real widthTime
    required property real widthGood
    required property real widthBad
    required property real widthQuality
    required property real widthLatency
    required property real widthPeriod
    required property string port
    required property string decoder
    required property string refStation
    required property string time
    required property string good
    required property string bad
    required property string quality
    required property string latency
    required property string period

    CText.Name {
        id: portCell

        width: row.widthPort
        text: row.port
    }

    CText.Cell {
        id: decoderCell

        anchors.left: portCell.right
        width: row.widthDecoder
        text: row.decoder
    }

    CText.Cell {
        id: refStationCell

        anchors.left: decoderCell.right
        width: row.widthRefStation
        text: row.refStation
    }

    CText.Cell {
        id: timeCell

        anchors.left: refStationCell.right
        width: row.widthTime
        text: row.time
    }

    CText.Cell {
        id: goodCell

        anchors.left: timeCell.right
        width: row.widthGood
        text: row.good
    }

    CText.Cell {
        id: badCell

        anchors.left: goodCell.right
        width: row.widthBad
        text: row.bad
    }

    CText.Cell {
        id: qualityCell

        anchors.left: badCell.right
        width: row.widthQuality
        text: row.quality
    }

    CText.Cell {
        id: latencyCell

        anchors.left: qualityCell.right
        width: row.widthLatency
        text: row.latency
    }

    CText.Cell {
        anchors.left: latencyCell.right
        width: row.widthPeriod
        text: row.period
    }
}
