import QtQuick
import "Text" as CText
import "Enum" as CEnum

// A row labelled "Messages" whose cell lists the chosen messages of a
// message catalogue model (or "< none >" in bold red); a click opens the
// catalogue page, where switches choose the messages. The name takes a
// quarter of the row, or its least width where the row is narrow; the cell
// takes the rest.
Item {
    id: row

    required property var stack
    required property var model
    property string title: qsTr("Messages")

    implicitWidth: parent ? parent.width : 0
    implicitHeight: root.modelStyle.size.height.cell

    CText.Name {
        id: nameText

        width: Math.max(row.width / 4, leastWidth)
        text: row.title
    }

    CEnum.Cell {
        id: cell

        readonly property bool empty: row.model.selectedItems === ""

        width: Math.min(row.width * 3 / 4, row.width - nameText.width)
        anchors.right: parent.right
        anchors.rightMargin: 2
        name: row.title
        model: row.model
        stack: row.stack
        value: empty ? qsTr("< none >") : row.model.selectedItems
        textBold: empty
        // Else the ordinary text colour: the value text's style colour, black.
        textColor: empty ? "red" : "black"
        source: root.android ? "qrc:/main/Qml/Components/Page.qml"
                                             : "qrc:/main/Qml/Components/Group/Page.qml"
        props: ({
            name: Qt.binding(() => row.title),
            stack: row.stack,
            source: "qrc:/main/Qml/Components/MessageSet/Page.qml",
            props: { model: row.model }
        })
    }
}
