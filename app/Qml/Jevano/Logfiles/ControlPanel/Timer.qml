import QtQuick
import "../../../Components/Text" as CText

// The time since recording started; every AFRM period the file list is
// read again. A download stops it at its next reading.
CText.Title {
    id: view

    required property var model
    readonly property var afrm: model.file.afrmData

    function downloadMode() {
        return mainModel.isDownloadMode()
    }

    // The time of day `seconds` after midnight, as hh:mm:ss.
    function clock(seconds) {
        const two = n => (n < 10 ? "0" : "") + n
        const s = seconds % 86400
        return two(Math.floor(s / 3600)) + ":" + two(Math.floor(s / 60) % 60) + ":" + two(s % 60)
    }

    fontShift: 6
    color: "red"
    text: ""

    // One tick a second.
    Timer {
        id: timer

        // Seconds since the start.
        property int value: 0
        property int period: parseInt(view.afrm.period.value)

        objectName: "tick"
        interval: 1000
        repeat: true
        running: false

        onTriggered: {
            ++value
            view.text = view.clock(value)
            if (period > 0 && value >= period && value % period === 0) {
                if (!view.downloadMode())
                    view.model.list.update()
                else
                    stop()
            }
        }

        onRunningChanged: {
            if (!running) {
                value = 0
                view.text = ""
            }
        }
    }

    Connections {
        target: view.afrm.mode

        function onValueChanged() {
            if (view.downloadMode())
                return
            if (view.afrm.mode.value)
                timer.start()
            else
                timer.stop()
        }
    }
}
