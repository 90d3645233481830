import QtQuick
import "." as CSwitch

// A boolean parameter row whose name wraps over as many lines as it needs;
// the switch stays centred on the name. Writes as Switch/Param does.
CSwitch.Param {
    id: row

    property int paddingWidth: 0
    property int paddingHeight: 0

    height: Math.max(nameText.height, toggle.height)

    nameText.height: undefined
    nameText.maximumLineCount: undefined
    nameText.padding: row.paddingHeight
    nameText.leftPadding: row.paddingWidth
    nameText.rightPadding: row.paddingWidth
}
