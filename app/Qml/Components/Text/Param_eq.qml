import QtQuick
import "." as CText

// A read-only parameter row with name and value columns of equal width.
CText.Param {
    widthValue: width / 2
}
