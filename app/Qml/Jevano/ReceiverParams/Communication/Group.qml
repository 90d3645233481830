import QtQuick

// A group of rows in a communication section, set 12 below the group it
// is anchored under.
Item {
    width: parent.width
    height: childrenRect.height
    anchors.topMargin: 12
}
