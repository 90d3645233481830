import QtQuick
import QtQuick.Controls.Material
import "../../Components" as C

// The portrait tab of the recent connections.
Item {
    id: item

    required property var model
    required property var logging
    required property int marginOut
    readonly property string title: qsTr("Recent connections")

    C.GroupBox {
        anchors.fill: parent
        anchors.margins: item.marginOut

        C.Block {
            anchors.fill: parent
            source: "qrc:/main/Qml/Connection/Recent.qml"
            props: ({ model: item.model, logging: item.logging })
            dynamicHeight: false
        }
    }
}
