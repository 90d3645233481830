import QtQuick
import settings.Model
import "qrc:/main/Qml/Components" as C
import "qrc:/main/Qml/Components/Enum" as CEnum
import "qrc:/main/Qml/Components/ExpandedList" as CExpandedList
import "qrc:/main/Qml/Menu/About" as VAbout
import "qrc:/main/Qml/Terminal/Toolbar" as TerminalToolbar

// A section's content, as the device views write them, of rows and a
// button that push titled sub-pages on `stack`: the source table row, the
// message set, the protocols row, a choice cell and the terminal's panel
// button, each named by its objectName.
CExpandedList.Actions {
    id: section

    required property var stack
    required property var files
    required property var catalogue
    required property var choice

    height: rows.height

    Column {
        id: rows

        width: 400
        spacing: 10

        C.SourceTable {
            objectName: "sourceTable"
            width: 400
            stack: section.stack
            model: section.files
            content: Qt.resolvedUrl("Plain.qml")
            contentProps: ({ model: section.files })
        }
        C.MessageSet {
            objectName: "messages"
            width: 400
            model: section.catalogue
            stack: section.stack
        }
        VAbout.Protocols {
            objectName: "protocols"
            width: 400
            stack: section.stack
            model: SettingsModel.about.protocols
        }
        CEnum.Cell {
            objectName: "cell"
            width: 200
            model: section.choice
            stack: section.stack
        }
        TerminalToolbar.ConfigButton {
            objectName: "config"
            width: 40
            height: 40
            anchors.verticalCenter: undefined
            stack: section.stack
            model: section.choice
            source: Qt.resolvedUrl("Plain.qml")
        }
    }
}
