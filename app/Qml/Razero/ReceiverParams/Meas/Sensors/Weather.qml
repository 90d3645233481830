import QtQuick
import "../../../../Components/Text" as CText
import "." as VSensors

// The weather sensor block: its seven readings, or "No Data".
VSensors.Block {
    id: weather

    title: qsTr("Weather")

    CText.Param { id: temperature; anchors.top: parent.top; param: weather.model.temperature }
    CText.Param { id: pressure; anchors.top: temperature.bottom; param: weather.model.pressure }
    CText.Param { id: relative; anchors.top: pressure.bottom; param: weather.model.relativeHumidity }
    CText.Param { id: absolute; anchors.top: relative.bottom; param: weather.model.absoluteHumidity }
    CText.Param { id: dewPoint; anchors.top: absolute.bottom; param: weather.model.dewPoint }
    CText.Param { id: mixing; anchors.top: dewPoint.bottom; param: weather.model.mixingRatio }
    CText.Param { anchors.top: mixing.bottom; param: weather.model.absoluteHumidityPercentage }
}
