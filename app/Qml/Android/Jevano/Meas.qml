import QtQuick
import "../../Components" as C
import "../../Components/Text" as CText
import "../../Jevano/ReceiverParams" as VReceiverParams

// The portrait measurements tab: the measurement rows, and under them the
// data link table while the receiver reports links. The table is created
// with the tab, so its reading runs while it is hidden.
Item {
    id: meas

    required property int page
    required property var modelJevano
    readonly property var modelDataLink: modelJevano.dataLink

    C.Block {
        anchors.top: parent.top
        anchors.bottom: dataLink.visible ? dataLink.top : parent.bottom
        anchors.bottomMargin: 2
        width: meas.width
        source: "qrc:/main/Qml/Jevano/ReceiverParams/Meas.qml"
        props: ({ page: meas.page, model: meas.modelJevano.meas })
    }

    Item {
        id: dataLink

        anchors.bottom: parent.bottom
        width: meas.width
        height: meas.height * 0.35
        visible: meas.modelDataLink.count > 0

        CText.Subtitle {
            id: title

            height: root.modelStyle.size.height.cell
            text: qsTr("Data Link")
        }

        VReceiverParams.DataLink {
            anchors.top: title.bottom
            anchors.bottom: parent.bottom
            width: dataLink.width
            page: meas.page
            model: meas.modelDataLink
        }
    }
}
