import QtQuick
import "qrc:/main/Qml/Components/Text" as CText

// A list that scrolls by itself.
ListView {
    clip: true
    model: 12
    delegate: CText.Param_eq {
        required property int index
        width: ListView.view.width
        param: { "name": "Port " + index, "value": index % 2 ? "on" : "off" }
    }
}
