import QtQuick
import "../../Components" as C

// The recent connections under their section titles; a click makes a row
// current, a double click asks to open it.
ListView {
    id: list

    readonly property int heightSection: root.modelStyle.size.height.cell
    readonly property int heightCell: heightSection + 4
    readonly property color colorCell: root.modelStyle.color.general.secondary
    readonly property color colorSection: root.modelStyle.color.general.tertiary

    signal doubleClick()

    clip: true
    currentIndex: -1
    section.property: "title"
    // The list hands each header its title as the context property
    // `section` and keeps it current when it reuses a header.
    section.delegate: C.Text {
        width: list.width
        height: list.heightSection
        text: section
        fontShift: 2
        font.bold: true
        color: list.colorSection
    }

    delegate: Item {
        id: row

        required property int index
        required property string info

        width: list.width
        height: list.heightCell

        Rectangle {
            anchors.fill: parent
            radius: 2
            color: list.colorCell
            visible: row.index === list.currentIndex
        }

        C.Text {
            anchors.fill: parent
            text: row.info
            fontShift: 1
            lineHeight: 0.9
        }

        MouseArea {
            anchors.fill: parent
            onClicked: list.currentIndex = row.index
            onDoubleClicked: list.doubleClick()
        }
    }

    Connections {
        target: mainModel

        function onAppLanguageChanged() {
            list.model.update()
        }
    }
}
