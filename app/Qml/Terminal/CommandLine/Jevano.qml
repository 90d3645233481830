import QtQuick
import "." as TCommandLine

// The command line of the Jevano receivers: the chosen line end, with its
// selector beside the field.
TCommandLine.Line {
    id: line

    required property var stack
    required property var signContain

    // Whether a point of this line lies on the line-end selector.
    function signContain_(point) {
        const inSign = mapToItem(sign, point.x, point.y)
        return sign.contains(inSign)
    }

    model: modelTerminal.recent.jevano
    fieldEnd: sign

    TCommandLine.Sign {
        id: sign

        anchors.right: line.send.left
        anchors.rightMargin: 16
        anchors.top: parent.top
        height: parent.height
        model: line.modelTerminal.endLine
        stack: line.stack
    }
}
