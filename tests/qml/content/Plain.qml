import QtQuick

// Loaded content that takes the model it is given and shows nothing of it.
Item {
    property var model

    implicitHeight: 100
}
