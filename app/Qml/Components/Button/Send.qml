import QtQuick
import ".." as C

// A half-width "Send" button.
C.Button {
    implicitWidth: parent ? parent.width / 2 : 0
    text: qsTr("Send")
}
