import QtQuick
import Enums
import "." as TB

// The page buttons of a connected device: one button per entry of `pages`
// from the left, each `{ page, image }` with `image` the name of its icon
// pair in the tool bar model's `images`, and with `tools` the Tools button
// at the right.
Item {
    id: strip

    required property var model
    required property int marginHor
    required property var pages
    property bool tools: false

    Row {
        height: parent.height
        spacing: strip.marginHor

        Repeater {
            model: strip.pages

            Item {
                id: slot

                required property var modelData

                width: button.width
                height: parent ? parent.height : 0

                TB.Button {
                    id: button

                    model: strip.model
                    page: slot.modelData.page
                    srcImage: strip.model.images[slot.modelData.image]
                }
            }
        }
    }

    Loader {
        anchors.fill: parent
        active: strip.tools

        sourceComponent: Item {
            TB.Button {
                anchors.right: parent.right
                anchors.rightMargin: strip.marginHor
                model: strip.model
                page: Enums.LastActivePage.Tools
                srcImage: strip.model.images.tools
            }
        }
    }
}
