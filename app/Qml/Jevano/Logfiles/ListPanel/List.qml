import QtQuick
import "../../../Components/Text" as CText

// The rows of the log file list: name, size and date as the model gives
// them; the selected file is highlighted and a click selects a file. When
// recording stops the list is read again, unless a download runs.
ListView {
    id: control

    required property var modelLogfile
    required property real widthName
    required property real widthDate
    readonly property var afrm: modelLogfile.file.afrmData
    readonly property var list: modelLogfile.list
    readonly property var modelStyle: root.modelStyle
    readonly property int heightCell: modelStyle.size.height.cell
    readonly property color colorSelected: modelStyle.color.general.tertiary
    readonly property bool android: root.android
    readonly property int selFontShift: android ? 1 : 2

    clip: true
    model: list.files

    Connections {
        target: control.afrm.mode

        function onValueChanged() {
            if (!mainModel.isDownloadMode() && !control.afrm.mode.value)
                control.list.update()
        }
    }

    delegate: Item {
        id: row

        required property string name
        required property string size
        required property string date
        readonly property bool selected: name === control.list.files.selectedName

        width: control.width
        height: control.heightCell

        Rectangle {
            anchors.fill: parent
            radius: 2
            color: row.selected ? control.colorSelected : "transparent"
        }

        CText.Selectable {
            id: nameText

            anchors.left: parent.left
            anchors.leftMargin: 2
            width: control.widthName
            selected: row.selected
            fontShift: row.selected ? control.selFontShift : 0
            horizontalAlignment: Text.AlignLeft
            textFormat: Text.PlainText
            text: row.name
        }

        CText.Selectable {
            anchors.left: nameText.right
            anchors.leftMargin: 2
            anchors.right: dateText.left
            anchors.rightMargin: 2
            selected: row.selected
            fontShift: row.selected ? control.selFontShift : 0
            textFormat: Text.PlainText
            text: row.size
        }

        CText.Selectable {
            id: dateText

            anchors.right: parent.right
            anchors.rightMargin: 2
            width: control.widthDate
            selected: row.selected
            fontShift: row.selected ? control.selFontShift : 0
            textFormat: Text.PlainText
            text: row.date
        }

        MouseArea {
            anchors.fill: parent
            onClicked: control.list.files.selectedName = row.name
        }
    }
}
