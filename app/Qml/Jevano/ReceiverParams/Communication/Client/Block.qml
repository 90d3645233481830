import QtQuick

// A block of the Client section over its `model`: as wide as the section,
// as high as its rows.
Item {
    required property var model

    width: parent ? parent.width : 0
    height: childrenRect.height
}
