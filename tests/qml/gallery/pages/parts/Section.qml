import QtQuick
import "qrc:/main/Qml/Components/ExpandedList" as CExpandedList
import "qrc:/main/Qml/Components/Text" as CText

// Section content: a few read-only rows.
CExpandedList.Actions {
    width: parent ? parent.width : 0
    height: column.height

    Column {
        id: column
        width: parent.width
        CText.Param { param: { "name": "Latitude", "value": "55.753960" } }
        CText.Param { param: { "name": "Longitude", "value": "37.620393" } }
        CText.Param { param: { "name": "Solution", "value": "RTK fixed" } }
    }
}
