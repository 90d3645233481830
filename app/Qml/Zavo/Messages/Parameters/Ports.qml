import QtQuick
import "../../../Components/ExpandedList" as CExpandedList
import "Ports" as VPorts

// The ports section: receive, transmit and response mode of every receiver
// port, and the switch that makes one choice set both modes.
CExpandedList.Actions {
    id: section

    required property var stack
    readonly property var modelSize: root.modelStyle.size

    height: childrenRect.height + 3 * modelSize.margin.bottomInsideGroup

    VPorts.List {
        id: list

        anchors.top: parent.top
        width: section.width
        model: section.model
        stack: section.stack
    }

    VPorts.SingleSelection {
        anchors.top: list.bottom
        anchors.topMargin: 2
        width: section.width
        height: section.modelSize.height.cell
        model: section.model
    }
}
