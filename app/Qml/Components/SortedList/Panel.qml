import QtQuick

// A file list filling its parent, with the widths of its Name and Date
// columns (Size takes the rest) for its header and rows.
Item {
    required property var model
    readonly property bool android: root.android
    readonly property real widthName: width * (android ? 0.32 : 0.40)
    readonly property real widthDate: width * 0.34

    anchors.fill: parent
}
