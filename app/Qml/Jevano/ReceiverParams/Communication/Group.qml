import QtQuick

// A group of rows in a communication section: as wide as the section, as
// high as its rows, 12 below what it is anchored under.
Item {
    width: parent.width
    height: childrenRect.height
    anchors.topMargin: 12
}
