import QtQuick
import "../../../Components/Text" as CText

// One data link: its values as the model gives them, in the header's
// columns.
Item {
    id: row

    // The owner of the column widths (widthPort, widthDecoder, ...).
    required property var columns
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

        width: row.columns.widthPort
        text: row.port
    }

    CText.Cell {
        id: decoderCell

        anchors.left: portCell.right
        width: row.columns.widthDecoder
        text: row.decoder
    }

    CText.Cell {
        id: refStationCell

        anchors.left: decoderCell.right
        width: row.columns.widthRefStation
        text: row.refStation
    }

    CText.Cell {
        id: timeCell

        anchors.left: refStationCell.right
        width: row.columns.widthTime
        text: row.time
    }

    CText.Cell {
        id: goodCell

        anchors.left: timeCell.right
        width: row.columns.widthGood
        text: row.good
    }

    CText.Cell {
        id: badCell

        anchors.left: goodCell.right
        width: row.columns.widthBad
        text: row.bad
    }

    CText.Cell {
        id: qualityCell

        anchors.left: badCell.right
        width: row.columns.widthQuality
        text: row.quality
    }

    CText.Cell {
        id: latencyCell

        anchors.left: qualityCell.right
        width: row.columns.widthLatency
        text: row.latency
    }

    CText.Cell {
        anchors.left: latencyCell.right
        width: row.columns.widthPeriod
        text: row.period
    }
}
