import QtQuick

// The unit sign after a coordinate field ("°", "'" or a double quote): a
// plain text 10 wide in the default font and colour.
Text {
    width: 10
    textFormat: Text.PlainText
}
