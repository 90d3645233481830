import QtQuick
import "." as Communication

// A typed parameter of at most 32 characters.
Communication.TextFieldParam {
    valueMaxLength: 32
}
