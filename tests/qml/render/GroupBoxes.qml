import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material as QQC
import "qrc:/main/Qml/Components" as C

// Material's group box and the program's side by side, one row per case:
// the left half of the window shows Material's, the right half the
// program's, each 60 px from its half's edges.
Rectangle {
    width: 600
    height: 4 * 220
    color: "white"

    component Row: Item {
        required property int elevation
        required property bool on
        required property int row
        property color background: Material.background

        y: row * 220
        width: 600
        height: 220

        QQC.GroupBox {
            objectName: "material"
            x: 60
            y: 60
            width: 180
            height: 100
            enabled: parent.on
            Material.elevation: parent.elevation
            Material.background: parent.background
        }

        C.GroupBox {
            objectName: "program"
            x: 360
            y: 60
            width: 180
            height: 100
            enabled: parent.on
            Material.elevation: parent.elevation
            Material.background: parent.background
        }
    }

    Row { row: 0; elevation: 1; on: true }
    Row { row: 1; elevation: 1; on: false }
    Row { row: 2; elevation: 0; on: true }
    Row { row: 3; elevation: 1; on: true; background: "#80c8e6ff" }
}
