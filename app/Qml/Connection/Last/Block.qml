import QtQuick
import QtQuick as Q
import "../../Components" as C

// The kind and the parameters of the last connection, green while it is
// the current one; while there is none (nothing opened yet) it says so.
Item {
    id: block

    required property var model
    readonly property bool android: root.android
    property bool connected: false

    component Text: C.Text {
        anchors.horizontalCenter: parent.horizontalCenter
        width: block.width
        fontShift: 6
        font.bold: true
        color: block.connected ? "green" : "black"
        opacity: block.connected ? 1 : 0.35
    }

    function update(connected) {
        const kind = model.currentConnectionType
        type.text = kind !== "" ? kind : qsTr("There is no last connection")
        params.text = model.currentConnection
        block.connected = connected
    }

    // Where its part of the block is lower than a line and the gap below it
    // (a window less high than the default), the gap gives way first, then
    // the size of the letters: the kind is never drawn up under the title.
    Text {
        id: type

        anchors.top: parent.top
        height: block.height * 0.4
        verticalAlignment: Q.Text.AlignBottom
        bottomPadding: Math.max(0, Math.min(block.android ? 2 : 10, height - line.height))
        fontSizeMode: Q.Text.VerticalFit
        minimumPointSize: modelSize.text.label - 3

        FontMetrics {
            id: line

            font: type.font
        }
    }

    Text {
        id: params

        anchors.top: type.bottom
        height: block.height * 0.6
        verticalAlignment: Q.Text.AlignTop
    }
}
