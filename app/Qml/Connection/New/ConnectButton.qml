import QtQuick
import "../../Components" as C

// The large button that opens the new connection it describes; while
// nothing is described it is disabled and asks for parameters.
C.Button {
    id: button

    required property string textNewConnect
    required property var logging

    // The click handling, also run for a double click on a device.
    function handleClick() {
        if (logging.active) {
            logging.open()
            return
        }
        mainModel.openNewPort()
    }

    implicitWidth: parent ? parent.width - 6 : 0
    implicitHeight: 80
    enabled: textNewConnect !== ""

    contentItem: C.Text {
        text: button.enabled ? button.textNewConnect : qsTr("Select connection parameters")
        font.pointSize: 16
    }

    onClicked: handleClick()
}
