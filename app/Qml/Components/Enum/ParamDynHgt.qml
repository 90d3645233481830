import QtQuick
import "." as CEnum

// A choice parameter row whose name wraps over as many lines as it needs;
// the row is as high as the name, which is centred on the cell.
CEnum.Param {
    id: row

    height: nameText.height

    nameText.height: undefined
    nameText.maximumLineCount: undefined
    cell.anchors.verticalCenter: row.verticalCenter
}
