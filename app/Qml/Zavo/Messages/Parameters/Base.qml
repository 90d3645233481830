import QtQuick
import "../../../Components/ExpandedList" as CExpandedList
import "../Components" as VComponents
import "Base" as VBase

// The base section: the base position editor over the base's message
// profile.
CExpandedList.Actions {
    id: section

    required property var modelMessages
    required property var stack

    height: childrenRect.height + 3 * root.modelStyle.size.margin.bottomInsideGroup

    VBase.Position {
        id: position

        anchors.top: parent.top
        anchors.topMargin: -4
        width: section.width
        model: section.model.position
        stack: section.stack
    }

    VComponents.Profile {
        anchors.top: position.bottom
        anchors.topMargin: 10
        anchors.left: parent.left
        model: section.model.profile
        modelMessages: section.modelMessages
        stack: section.stack
    }
}
