import QtQuick
import "../../../Components/ExpandedList" as CExpandedList
import "../../../Components/Text" as CText

// A read-only list of the lines the receiver reports, under a header bar
// with `title`. The list is as tall as its content; the section list
// around it scrolls.
CExpandedList.Actions {
    id: section

    required property var listModel
    required property string title
    property Component listDelegate: CText.Cell {
        required property string info

        width: ListView.view.width
        height: root.modelStyle.size.height.cell
        line: info
    }

    height: list.height

    ListView {
        id: list

        width: parent.width
        height: contentHeight + (contentHeight > 0 ? 4 : 0)
        interactive: false
        model: section.listModel
        delegate: section.listDelegate

        header: Rectangle {
            width: list.width
            height: root.modelStyle.size.height.cell
            color: root.modelStyle.color.general.secondary

            CText.Title {
                text: section.title
            }
        }
    }
}
