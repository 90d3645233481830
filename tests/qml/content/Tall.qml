import QtQuick

// Loaded content that is taller than its container unless given a height.
Rectangle {
    required property string label

    implicitHeight: 1000
    color: "honeydew"

    Text {
        anchors.centerIn: parent
        text: parent.label
    }
}
