import QtQuick

// The system icon of a table row, 24 x 24, centred in its cell.
Image {
    width: 24
    height: width
    anchors.centerIn: parent
    sourceSize.width: width
    sourceSize.height: height
}
