import QtQuick
import "../../../../Components" as C

// The "Source Table" row: a click opens the caster's source table on the
// stack.
C.SourceTable {
    id: row

    content: "qrc:/main/Qml/Tools/Ntrip/Client/Corrections/SourceTable/Block.qml"
    contentProps: ({ stack: row.stack, model: row.model })

    onActivated: row.forceActiveFocus()
}
