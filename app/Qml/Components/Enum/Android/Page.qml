import QtQuick
import "../.." as C

// The choice page without the group frame, for the portrait layout.
C.Page {
    id: page

    required property var model

    name: model.name !== undefined ? model.name : "[undefined]"
    source: "qrc:/main/Qml/Components/Enum/List.qml"
    props: ({ model: page.model, stack: page.stack })
}
