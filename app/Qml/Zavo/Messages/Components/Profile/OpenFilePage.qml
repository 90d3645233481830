import QtQuick
import "../../../../Components" as C

// The stored profiles; the current one is highlighted (none when it is not
// among them). A click opens the profile and closes the page.
ListView {
    id: page

    required property var modelProfile
    required property var stack
    readonly property var modelStyle: root.modelStyle
    readonly property int heightCell: modelStyle.size.height.cell
    readonly property color colorSelected: modelStyle.color.general.secondary
    readonly property color colorDefault: "transparent"
    readonly property string curProfile: modelProfile.fileName
    readonly property int curIndex: modelProfile.profiles.indexOf(curProfile)

    clip: true
    model: modelProfile.profiles
    currentIndex: curIndex

    delegate: Rectangle {
        id: row

        required property int index
        required property var modelData

        width: ListView.view.width
        height: page.heightCell
        color: index === page.curIndex ? page.colorSelected : page.colorDefault

        C.Text {
            anchors.fill: parent
            textFormat: Text.PlainText
            fontShift: 3
            text: row.modelData
        }

        MouseArea {
            anchors.fill: parent
            onClicked: {
                page.modelProfile.open(row.modelData)
                page.stack.pop()
            }
        }
    }
}
