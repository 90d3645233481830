import QtQuick
import "../../../Components" as C
import "Files" as VFiles

// The recording slots of the receiver, one card each; while recording runs
// the cards cannot be changed.
ListView {
    id: list

    required property int page
    required property var modelLogfile
    readonly property var file: modelLogfile.file

    clip: true
    model: file.requestData.files.values

    delegate: Item {
        id: slot

        required property int index

        width: list.width
        height: 204
        enabled: !list.file.afrmData.mode.value

        VFiles.File {
            anchors.fill: parent
            anchors.topMargin: 4
            model: list.modelLogfile
            index: slot.index
        }
    }

    C.PageAction {
        page: list.page
        model: list.file
    }
}
