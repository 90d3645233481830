import QtQuick
import "../../../Components/ExpandedList" as CExpandedList
import "../Components" as VComponents
import "RawData" as VRawData

// The raw data section: the elevation cut-off over the raw data message
// profile.
CExpandedList.Actions {
    id: section

    required property var modelMessages
    required property var stack

    height: childrenRect.height + 3 * root.modelStyle.size.margin.bottomInsideGroup

    VRawData.Common {
        id: common

        anchors.top: parent.top
        width: section.width
        model: section.model
    }

    VComponents.Profile {
        anchors.top: common.bottom
        anchors.topMargin: 10
        anchors.left: parent.left
        model: section.model.profile
        modelMessages: section.modelMessages
        stack: section.stack
    }
}
