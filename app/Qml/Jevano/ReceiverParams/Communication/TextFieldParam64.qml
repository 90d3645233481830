import QtQuick
import "." as Communication

// A typed parameter of at most 64 characters.
Communication.TextFieldParam {
    valueMaxLength: 64
}
