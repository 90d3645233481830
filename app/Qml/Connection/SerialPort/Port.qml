import QtQuick
import "../../Components" as C
import "../../Components/Enum" as CEnum
import "../../Components/Text" as CText

// The port of a new serial connection. While the connection page is shown
// the ports are scanned again every two seconds.
Item {
    id: row

    required property int page
    required property var model
    required property var stack
    required property var modelMainToolbar
    readonly property bool activePage: modelMainToolbar.lastActivePage === page

    width: parent ? parent.width : 0
    height: label.height
    opacity: 0.9

    CText.Name {
        id: label

        width: row.width - cell.width - 4
        text: row.model.name
        font.bold: true
        fontShift: 2
    }

    CEnum.Cell {
        id: cell

        anchors.right: parent.right
        anchors.rightMargin: 2
        model: row.model
        stack: row.stack
        textBold: label.font.bold
        fontShift: label.fontShift
        props: ({ name: Qt.binding(() => cell.name), stack: cell.stack, model: cell.model,
                  source: "qrc:/main/Qml/Connection/SerialPort/Port/List.qml",
                  props: { modelPort: row.model, stack: row.stack } })
    }

    Timer {
        interval: 2000
        repeat: true
        running: row.activePage
        onTriggered: row.model.update()
    }

    C.PageAction {
        model: row.model
        page: row.page
    }
}
