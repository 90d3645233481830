import QtQuick

// The unit sign after a coordinate field.
Text {
    width: 10
    textFormat: Text.PlainText
}
