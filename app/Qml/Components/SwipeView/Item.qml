import QtQuick as Q
import QtQuick.Controls.Material
import ".." as C

// One page of a swipe view: `title` for its tab and `component`, shown in a
// group box inset by the default margin.
Q.Item {
    id: page

    required property string title
    required property var component
    readonly property int marginOut: root.modelStyle.size.margin.def

    C.GroupBox {
        anchors.fill: parent
        anchors.margins: page.marginOut

        Q.Loader {
            anchors.fill: parent
            sourceComponent: page.component
        }
    }
}
