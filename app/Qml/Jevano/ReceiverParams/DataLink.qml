import QtQuick
import "../../Components" as C
import "DataLink" as VDataLink

// The receiver's correction data links, one row per link, under a header
// that scrolls with the rows. Nine columns share the width in fixed parts.
// The model is the item model and the paging model at once.
ListView {
    id: list

    required property int page
    readonly property real widthCell: width / 9
    readonly property real widthPort: widthCell * 1.2
    readonly property real widthDecoder: widthCell * 1.7
    readonly property real widthRefStation: widthCell * 0.9
    readonly property real widthTime: widthCell * 0.8
    readonly property real widthGood: widthCell * 1.2
    readonly property real widthBad: widthCell * 0.7
    readonly property real widthQuality: widthCell * 0.9
    readonly property real widthLatency: widthCell * 0.8
    readonly property real widthPeriod: widthCell * 0.8
    readonly property real heightCell: root.modelStyle.size.height.cell - 6

    clip: true
    orientation: ListView.Vertical
    spacing: 0

    header: VDataLink.Header {
        width: list.width
        height: list.heightCell
        columns: list
    }

    delegate: VDataLink.Delegate {
        width: list.width
        height: list.heightCell
        columns: list
    }

    C.PageAction {
        page: list.page
        model: list.model
    }
}
