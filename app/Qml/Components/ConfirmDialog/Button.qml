import QtQuick
import ".." as C
import "../RoundedScale.js" as RoundedScale

// A button of a confirmation dialog.
C.Button {
    implicitWidth: 110
    implicitHeight: 46
    roundedScale: RoundedScale.ExtraSmallScale
}
