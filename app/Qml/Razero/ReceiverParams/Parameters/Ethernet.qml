import QtQuick
import "../../../Components/ExpandedList" as CExpandedList
import "." as VParameters
import "Ethernet" as VEthernet

// The Ethernet section: the state the receiver reports, or in red that its
// answer could not be read.
CExpandedList.Actions {
    id: ethernet

    required property var stack
    readonly property bool valid: model.status.valid

    height: valid ? status.height + 10 : 150

    VParameters.FormatError {
        visible: !ethernet.valid
    }

    VEthernet.Status {
        id: status

        width: parent.width
        anchors.top: parent.top
        visible: ethernet.valid
        model: ethernet.model.status
    }
}
