import QtQuick
import "../../../../Components/Text" as CText
import "." as VSensors
import "../../../../Components/Bottom.js" as Bottom

// The weather sensor block: its seven readings, or "No Data".
Item {
    id: weather

    required property var model
    // The last child shown: the rows while the reading is valid, else "No Data".
    readonly property var lastChild: model.valid ? rows : noData

    height: Bottom.of(lastChild)

    CText.Subtitle {
        id: subtitle

        anchors.topMargin: 4
        text: qsTr("Weather")
    }

    Item {
        id: rows

        width: parent.width
        anchors.top: subtitle.bottom
        height: childrenRect.height
        visible: weather.model.valid

        CText.Param { id: temperature; anchors.top: parent.top; param: weather.model.temperature }
        CText.Param { id: pressure; anchors.top: temperature.bottom; param: weather.model.pressure }
        CText.Param { id: relative; anchors.top: pressure.bottom; param: weather.model.relativeHumidity }
        CText.Param { id: absolute; anchors.top: relative.bottom; param: weather.model.absoluteHumidity }
        CText.Param { id: dewPoint; anchors.top: absolute.bottom; param: weather.model.dewPoint }
        CText.Param { id: mixing; anchors.top: dewPoint.bottom; param: weather.model.mixingRatio }
        CText.Param { anchors.top: mixing.bottom; param: weather.model.absoluteHumidityPercentage }
    }

    VSensors.NoData {
        id: noData

        width: parent.width
        anchors.top: subtitle.bottom
        visible: !weather.model.valid
    }
}
