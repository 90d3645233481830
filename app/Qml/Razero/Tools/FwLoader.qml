import QtQuick
import "../../Components" as C
import "FwLoader" as FwLoader
import "../../Components/Bottom.js" as Bottom

// Installs a firmware image on the receiver in three steps: choose the
// image, copy it onto the receiver's USB drive, reboot the receiver. The
// last two show once an image is chosen.
Item {
    id: panel

    required property int page
    required property var model
    readonly property var lastChild: Bottom.lastShown(panel)

    height: Bottom.of(lastChild)

    C.PageAction {
        model: panel.model
        page: panel.page
    }

    FwLoader.Download {
        id: download

        readonly property bool complete: stage.complete

        anchors.top: parent.top
        anchors.topMargin: 10
        model: panel.model
    }

    FwLoader.Upload {
        id: upload

        anchors.top: download.bottom
        anchors.topMargin: 20
        visible: download.complete
        model: panel.model
    }

    FwLoader.Reset {
        id: reset

        anchors.top: upload.bottom
        anchors.topMargin: 20
        visible: upload.visible
        model: panel.model
    }
}
