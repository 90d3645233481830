import QtQuick
import "../../Components" as C

// The title of the last-connection panel with the switch that opens the
// last connection or closes the current one.
Item {
    id: row

    required property var model
    required property var logging
    readonly property string lastConnection: qsTr("Last connection")
    readonly property string currentConnection: qsTr("Current connection")
    readonly property string titleName: title.name

    function update(connected) {
        title.name = connected ? currentConnection : lastConnection
        action.checked = connected
        model.currentConnectionTypeChanged()
    }

    C.Switch {
        id: action

        anchors.top: parent.top
        anchors.right: parent.right
        height: parent.height * 0.8
        opacity: 0.9
        enabled: row.model.currentConnectionType.length > 0

        // The switch acts on the state the user gave it: on opens the last
        // connection, off closes the current one or the attempt under way.
        // While raw data is logged it takes its state back and warns.
        onClicked: {
            if (row.logging.active) {
                checked = !checked
                row.logging.open()
                return
            }
            if (checked) {
                if (!mainModel.isConnected())
                    mainModel.openLastPort()
                return
            }
            mainModel.closeCurrentPort()
            mainModel.message("")
        }
    }

    // Centred over the whole row while it fits between two switch widths;
    // a longer title (the Russian ones at the default window size) takes
    // the room up to the switch instead of being cut.
    C.Title {
        id: title

        anchors.left: parent.left
        anchors.leftMargin: implicitWidth <= row.width - 2 * action.width ? action.width : 0
        anchors.right: action.left
        height: parent.height
        name: row.lastConnection
    }
}
