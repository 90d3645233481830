import QtQuick
import "../../../../../Components" as C

// The "Source Table" row of the NTRIP client: a click asks the model for
// the caster's table and opens it as a page on the stack.
C.SourceTable {
    id: control

    required property var modelMountPoint

    pageUrl: root.android ? "qrc:/main/Qml/Components/Page.qml" : "qrc:/main/Qml/Components/Group/Page.qml"
    content: "qrc:/main/Qml/Jevano/ReceiverParams/Communication/Client/Ntrip/SourceTable/Block.qml"
    contentProps: ({ stack: control.stack, model: control.model, modelMountPoint: control.modelMountPoint })

    onActivated: {
        control.focus = true
        control.model.update()
    }
}
