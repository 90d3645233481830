import QtQuick
import "../../../Components/ExpandedList" as CExpandedList
import "Base" as VBase

// The reference station: reference position, antenna, offsets and
// averaging, one group under the other.
CExpandedList.Actions {
    id: base

    required property var stack
    readonly property int gap: 12

    height: averaging.y + averaging.height

    VBase.Position {
        id: position

        anchors.top: parent.top
        model: base.model.position
        stack: base.stack
    }

    VBase.Antenna {
        id: antenna

        anchors.top: position.bottom
        anchors.topMargin: base.gap
        model: base.model.antenna
    }

    VBase.Offsets {
        id: offsets

        anchors.top: antenna.bottom
        anchors.topMargin: base.gap
        model: base.model.offsets
    }

    VBase.Averaging {
        id: averaging

        anchors.top: offsets.bottom
        anchors.topMargin: base.gap
        model: base.model.averaging
    }
}
