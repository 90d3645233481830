import QtQuick
import "../../../../Components" as C

// The "Recent servers" row: a click opens the recent casters on the stack.
C.PageRow {
    id: row

    required property var model

    caption: qsTr("Recent servers")
    wraps: false
    content: "qrc:/main/Qml/Tools/Ntrip/Client/Server/Recents/Block.qml"
    contentProps: ({ stack: row.stack, model: row.model })

    onActivated: {
        row.forceActiveFocus()
        row.model.update()
    }
}
