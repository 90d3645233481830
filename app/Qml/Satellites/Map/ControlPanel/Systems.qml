import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import "../../../Components" as C

// One check box per satellite system in the system's colour. A left click
// shows or hides the system, a right click shows it alone; the mark
// follows the system list. When the boxes do not fit, each keeps 60 px, or
// the width of its box with its whole name when that is more, and the strip
// scrolls sideways.
Item {
    id: strip

    required property var model
    readonly property int widthCell: model.count > 0 ? Math.floor(width / model.count) : 0
    readonly property int widthCellMin: 60
    // The strip's width when every box keeps its least width of 60 px.
    readonly property int contentWidth: model.count * widthCellMin

    Flickable {
        anchors.fill: parent
        clip: true
        contentWidth: row.width
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds

        RowLayout {
            id: row

            width: Math.max(strip.width, implicitWidth)
            height: strip.height
            anchors.verticalCenter: parent.verticalCenter
            spacing: 0

            Repeater {
                model: strip.model

                Item {
                    id: cell

                    required property bool visibleSystem
                    required property color colorSystem
                    required property string name
                    required property int index

                    Layout.minimumWidth: Math.max(strip.widthCellMin, Math.ceil(box.implicitWidth))
                    Layout.preferredWidth: strip.widthCell
                    Layout.fillHeight: true

                    C.CheckBox {
                        id: box

                        anchors.centerIn: parent
                        checked: cell.visibleSystem
                        text: cell.name
                        Material.foreground: cell.colorSystem

                        MouseArea {
                            anchors.fill: parent
                            acceptedButtons: Qt.LeftButton | Qt.RightButton

                            onClicked: mouse => {
                                if (mouse.button === Qt.RightButton)
                                    strip.model.setOneVisible(cell.index)
                                else
                                    strip.model.setVisible(cell.index)
                            }
                        }
                    }
                }
            }
        }
    }
}
