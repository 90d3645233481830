import QtQuick
import QtQuick.Controls.Material

ApplicationWindow {
    id: root
    width: 1001
    height: 700
    visible: true
    title: "ViziziZIDU"
}
