import QtQuick
import "../../Components/Toolbar" as CToolbar

// Empties the output area.
CToolbar.PageButton {
    srcUp: "qrc:/assets/eraseU.svg"
    srcFocus: "qrc:/assets/eraseF.svg"
    srcDisable: "qrc:/assets/eraseX.svg"
}
