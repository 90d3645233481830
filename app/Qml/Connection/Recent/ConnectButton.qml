import QtQuick
import "../../Components" as C

// The large button that opens the current recent connection again; it
// shows that connection's text.
C.Button {
    id: button

    required property var model
    required property var logging
    required property int currentIndex
    // An error came that no attempt has taken account of yet.
    property bool errorOccured: false

    // An attempt to open the current entry was made.
    signal openRecentPortStarted()

    function updateText() {
        label.text = currentIndex !== -1 ? model.info(currentIndex) : ""
    }

    implicitWidth: parent ? parent.width - 6 : 0
    implicitHeight: 80

    contentItem: C.Text {
        id: label

        font.pointSize: 16
    }

    // The click handling, also run for a double click on a row.
    function handleClick() {
        if (currentIndex < 0)
            return
        if (logging.active) {
            logging.open()
            return
        }
        mainModel.openRecentPort(currentIndex)
        openRecentPortStarted()
    }

    onCurrentIndexChanged: updateText()
    onClicked: handleClick()

    Connections {
        target: button.model

        function onCountChanged() {
            button.updateText()
        }
    }
}
