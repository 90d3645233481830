import QtQuick
import "../../../../../Components/Text" as CText

// The file a recording slot is writing and its size, shown while recording
// runs and the slot takes part. The slot's status is read while this row
// is shown, and again after every download.
Item {
    id: process

    required property var model
    required property int index
    readonly property var file: model.file
    readonly property var statusData: file.dynamicData[index].statusData

    function setAction() {
        if (visible)
            statusData.update()
        else
            statusData.idle()
    }

    height: 2 * root.modelStyle.size.height.label
    visible: file.afrmData.mode.value && file.dynamicData[index].defaultData.recordAvailable.value

    onVisibleChanged: setAction()

    Connections {
        target: process.model.list.downloadedFile

        function onStopped() {
            process.setAction()
        }
    }

    CText.Name {
        id: name

        anchors.verticalCenter: undefined
        anchors.top: parent.top
        width: (process.width - 6) / 2
        height: process.height
        fontShift: 4
        font.bold: true
        color: "red"
        text: process.statusData.currentName.value
    }

    CText.Value {
        id: size

        readonly property var curFileSize: process.statusData.currentSize

        function formatSize(value) {
            if (value === 0)
                return ""
            const number = parseInt(value)
            if (isNaN(number))
                return ""
            return Qt.locale(Qt.uiLanguage).formattedDataSize(number, 2, 2)
        }

        anchors.verticalCenter: undefined
        anchors.top: parent.top
        anchors.left: name.right
        anchors.leftMargin: 2
        width: undefined
        height: name.height
        fontShift: name.fontShift
        font.bold: name.font.bold
        color: name.color
        text: formatSize(curFileSize.value)
    }
}
