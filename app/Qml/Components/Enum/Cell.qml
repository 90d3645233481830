import QtQuick
import "../Text" as CText

// A cell that shows the current choice of a choice model with a small right
// arrow. A click takes the focus (a field being edited commits first) and
// pushes `source` with `props` on `stack`: by default the choice page, named
// by `name` (bound, so that the title follows a language switch).
Item {
    id: cell

    required property var model
    required property var stack
    property string name: model.name !== undefined ? model.name : ""
    property string value: model.index >= 0 && model.index < model.values.length ? model.values[model.index] : ""
    property string source: "qrc:/main/Qml/Components/Enum/Page.qml"
    property var props: ({ stack: cell.stack, name: Qt.binding(() => cell.name), model: cell.model })
    property color textColor: valueText.styleColor
    property bool textBold: false
    property int fontShift: 0
    readonly property var modelStyle: root.modelStyle
    readonly property var modelSize: modelStyle.size
    readonly property var modelColor: modelStyle.color
    // The widths of the choice on one line and at its least, with the arrow
    // (see Text/Cell).
    readonly property real naturalWidth: valueText.naturalWidth + arrow.width + 4
    readonly property real leastWidth: valueText.leastWidth + arrow.width + 4

    implicitWidth: parent ? parent.width / 2 : 0
    implicitHeight: modelSize.height.cell

    Image {
        id: arrow

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: root.win32 ? 1 : 0
        height: cell.height * 0.34
        width: height
        sourceSize.width: width
        sourceSize.height: height
        opacity: cell.enabled ? 0.45 : 0.2
        source: "qrc:/assets/right.svg"
    }

    CText.Value {
        id: valueText

        anchors.right: arrow.left
        anchors.rightMargin: 4
        width: cell.width - arrow.width
        height: cell.height
        text: cell.value
        color: cell.enabled ? cell.textColor : cell.modelColor.disable.primary
        font.bold: cell.textBold
        fontShift: cell.fontShift
    }

    MouseArea {
        anchors.fill: parent
        onClicked: {
            cell.forceActiveFocus()
            cell.stack.push(cell.source, cell.props)
        }
    }
}
