import QtQuick
import QtQuick.Controls.Material
import "../../Components" as C

// The portrait tab of the new connection.
Item {
    id: item

    required property int page
    required property var modelConnection
    required property var modelMainToolbar
    required property var logging
    required property int marginOut
    readonly property string title: qsTr("New connection")

    C.GroupBox {
        anchors.fill: parent
        anchors.margins: item.marginOut

        C.Block {
            anchors.fill: parent
            source: "qrc:/main/Qml/Connection/New.qml"
            props: ({ page: item.page, modelConnection: item.modelConnection,
                      modelMainToolbar: item.modelMainToolbar, logging: item.logging })
            dynamicHeight: false
            hideBlock: false
        }
    }
}
