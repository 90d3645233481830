import QtQuick
import "../Group" as CGroup

// The default choice page: the list of the model's choices in a framed
// sub-page titled with the model's name. A pusher may replace the title,
// the content and its properties.
CGroup.Page {
    id: page

    required property var model

    name: model.name !== undefined ? model.name : "[undefined]"
    source: "qrc:/main/Qml/Components/Enum/List.qml"
    props: ({ model: page.model, stack: page.stack })
}
