import QtQuick
import "../../../Components" as C
import "../../../Components/ExpandedList" as CExpandedList
import "Sensors" as VSensors

// The sensors section: the weather block over the magnetic block. Its reads
// run while the page is shown, expanded or not.
CExpandedList.Actions {
    id: sensors

    height: childrenRect.height

    Component.onDestruction: model.clear()

    VSensors.Weather {
        id: weather

        width: parent.width
        anchors.top: parent.top
        model: sensors.model.weather
    }

    VSensors.Magnetic {
        width: parent.width
        anchors.top: weather.bottom
        model: sensors.model.magnetic
    }

    C.PageAction {
        model: sensors.model
        page: sensors.page
    }
}
