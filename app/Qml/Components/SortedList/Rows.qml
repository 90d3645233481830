import QtQuick
import "../Text" as CText

// The rows of a file list: name, size and date; the row whose name is the
// model's `selectedName` is highlighted and a click selects a file. A file
// name is never broken across lines: it stands on one line, drawn smaller
// where its column is narrower than the name, down to three points below
// the label size, and cut in its middle where it is longer still, so that
// its end (the number of a file of a session) stays in sight.
ListView {
    id: control

    required property real widthName
    required property real widthDate
    readonly property var modelStyle: root.modelStyle
    readonly property int heightCell: modelStyle.size.height.cell
    readonly property color colorSelected: modelStyle.color.general.tertiary
    readonly property bool android: root.android
    readonly property int selFontShift: android ? 1 : 2

    clip: true

    delegate: Item {
        id: row

        required property string name
        required property string size
        required property string date
        readonly property bool selected: name === control.model.selectedName

        width: control.width
        height: control.heightCell

        Rectangle {
            anchors.fill: parent
            radius: 2
            color: row.selected ? control.colorSelected : "transparent"
        }

        CText.Selectable {
            id: nameText

            objectName: "fileName"
            anchors.left: parent.left
            width: control.widthName
            selected: row.selected
            fontShift: row.selected ? control.selFontShift : 0
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.NoWrap
            maximumLineCount: 1
            fontSizeMode: Text.HorizontalFit
            minimumPointSize: modelSize.text.label - 3
            elide: Text.ElideMiddle
            text: row.name
        }

        CText.Selectable {
            anchors.left: nameText.right
            anchors.right: dateText.left
            selected: row.selected
            fontShift: row.selected ? control.selFontShift : 0
            text: row.size
        }

        CText.Selectable {
            id: dateText

            anchors.right: parent.right
            width: control.widthDate
            selected: row.selected
            fontShift: row.selected ? control.selFontShift : 0
            text: row.date
        }

        MouseArea {
            anchors.fill: parent
            onClicked: control.model.selectedName = row.name
        }
    }
}
