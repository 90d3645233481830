import QtQuick
import "." as TConfig

// The terminal options: auto-send of a picked recent command and, for the
// Razero receiver, upper-case commands.
Item {
    id: block

    required property var model

    width: parent ? parent.width : 0
    height: upperCase.active ? upperCase.y + upperCase.height : recent.y + recent.height

    TConfig.Recent {
        id: recent

        y: 6
        width: parent.width
        model: block.model
    }

    Loader {
        id: upperCase

        anchors.top: recent.bottom
        anchors.topMargin: 6
        width: parent.width
        active: root.settingsModel.isRazero()

        sourceComponent: Component {
            TConfig.UpperCase {
                model: block.model
            }
        }
    }
}
