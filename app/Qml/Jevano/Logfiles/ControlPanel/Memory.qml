import QtQuick
import "../../../Components/Text" as CText

// The receiver's free memory against its available memory, red once no
// more than a fifth is free. A click on the amounts shows them in bytes and
// back. A change of recording reads the memory again, unless a download
// runs. The amounts keep their line where the label, wrapped, still has its
// least width beside them; else the label stands above them. A line breaks
// between the two amounts, never within one.
Item {
    id: header

    required property var model
    readonly property var memory: model.memory
    readonly property color primary: root.modelStyle.color.general.primary
    readonly property real free: Number(memory.free.value)
    readonly property real available: Number(memory.available.value)
    readonly property color color: free > available / 5 ? primary : "red"
    readonly property real room: width - 4
    readonly property bool stacked: value.naturalWidth > room - 2 - label.leastWidth

    height: stacked ? value.y + value.implicitHeight : Math.max(label.implicitHeight, value.implicitHeight)

    CText.Name {
        id: label

        anchors.top: parent.top
        anchors.verticalCenter: undefined
        width: header.stacked ? header.room : Math.min(header.room / 2, header.room - 2 - value.naturalWidth)
        height: implicitHeight
        maximumLineCount: undefined
        elide: Text.ElideNone
        fontShift: 6
        font.bold: true
        color: header.color
        text: qsTr("Free Memory")
    }

    CText.Value {
        id: value

        property bool memoryInBytes: false

        // An amount keeps its number beside its unit when the line breaks.
        function formatMemory(amount) {
            const number = parseInt(Number(amount))
            if (isNaN(number) && !memoryInBytes)
                return ""
            const text = memoryInBytes ? number + qsTr(" bytes")
                                       : Qt.locale(Qt.uiLanguage).formattedDataSize(number, 2, 2)
            return text.replace(/ /g, "\u00a0")
        }

        objectName: "amounts"
        anchors.top: header.stacked ? label.bottom : label.top
        anchors.verticalCenter: undefined
        anchors.right: parent.right
        anchors.rightMargin: 2
        width: header.stacked ? header.room : header.room - 2 - label.width
        height: implicitHeight
        maximumLineCount: undefined
        elide: Text.ElideNone
        fontShift: label.fontShift
        font.bold: label.font.bold
        color: header.color
        text: formatMemory(header.memory.free.value) + " / " + formatMemory(header.memory.available.value)

        MouseArea {
            anchors.fill: parent
            onClicked: value.memoryInBytes = !value.memoryInBytes
        }
    }

    Connections {
        target: header.model.file.afrmData.mode

        function onValueChanged() {
            if (!mainModel.isDownloadMode())
                header.memory.update()
        }
    }
}
