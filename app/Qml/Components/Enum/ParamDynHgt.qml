import QtQuick
import "." as CEnum

// A choice parameter row whose name wraps over as many lines as it needs;
// the row is as high as the name, which is centred on the cell.
CEnum.Param {
    id: row

    property alias source: row.cellSource
    property alias props: row.cellProps

    wraps: true
}
