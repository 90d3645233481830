import QtQuick
import "../Components" as C
import "StatusBar" as LStatusBar

// The logging indicator of the status bar: the log file's name over its
// size. A click offers to stop the logging.
Item {
    id: indicator

    required property var model

    // One line of the indicator: as wide as its text, never elided.
    component Line: C.Text {
        height: parent.height / 2
        anchors.horizontalCenter: parent.horizontalCenter
        color: "blue"
        font.bold: true
        wrapMode: Text.NoWrap
        maximumLineCount: undefined
        elide: Text.ElideNone
    }

    Line {
        id: fileName

        anchors.top: indicator.top
        text: indicator.model.fileName
    }

    Line {
        id: fileSize

        anchors.bottom: indicator.bottom
        text: indicator.model.fileSize
    }

    LStatusBar.CloseDialog {
        id: close

        model: indicator.model
    }

    MouseArea {
        anchors.fill: parent
        onClicked: close.open()
    }
}
