import QtQuick
import "../../Components/Text" as CText

// The script files; the current one is the script shown and sent. Up and
// Down move the choice without wrapping and still reach the page (Escape).
Rectangle {
    id: files

    required property var model
    readonly property int count: list.count
    readonly property int currentIndex: list.currentIndex

    radius: 2
    border.width: 1
    border.color: count > 0 ? "lightgray" : "transparent"
    color: "transparent"

    ListView {
        id: list

        function select() {
            if (files.model)
                files.model.select(currentIndex)
        }

        anchors.fill: parent
        anchors.margins: 4
        clip: true
        focus: true
        keyNavigationEnabled: false
        model: files.model

        onCurrentIndexChanged: select()
        // Rows read anew: the first one is current when none is, and the
        // lines follow the rows.
        onCountChanged: {
            if (count > 0 && (currentIndex < 0 || currentIndex >= count))
                currentIndex = 0
            else
                select()
        }
        Component.onCompleted: forceActiveFocus()

        Keys.onDownPressed: (event) => {
            if (currentIndex < count - 1)
                currentIndex = currentIndex + 1
            event.accepted = false
        }
        Keys.onUpPressed: (event) => {
            if (currentIndex > 0)
                currentIndex = currentIndex - 1
            event.accepted = false
        }

        delegate: Rectangle {
            required property int index
            required property string name

            width: ListView.view.width
            height: root.modelStyle.size.height.cell
            radius: 2
            color: ListView.isCurrentItem ? root.modelStyle.color.general.secondary : "transparent"

            CText.Cell {
                fontShift: 2
                text: name
            }

            MouseArea {
                anchors.fill: parent
                onClicked: list.currentIndex = index
            }
        }
    }
}
