import QtQuick
import "../../../Components/Text" as CText
import "Profile" as VProfile

// A message profile: its file name with the open and send buttons over the
// table of its message outputs.
Item {
    id: block

    required property var model
    required property var modelMessages
    required property var stack

    width: parent ? parent.width : 0
    height: childrenRect.height

    CText.Subtitle {
        id: subtitle

        text: qsTr("Messages")
    }

    VProfile.Toolbar {
        id: toolbar

        anchors.top: subtitle.bottom
        width: block.width
        model: block.model
        modelMessages: block.modelMessages
        stack: block.stack
        sendBtnVisible: list.count > 0
    }

    VProfile.List {
        id: list

        anchors.top: toolbar.bottom
        width: block.width
        model: block.model
    }
}
