import QtQuick
import "../../../Toolbar" as Toolbar

// One connection kind of the strip: light with its active icon while it is
// the chosen kind. Choosing it stores the kind and asks for its editor.
Toolbar.PageButton {
    id: button

    required property var modelConnection
    required property int source
    required property string name
    readonly property bool current: modelConnection.source === source
    readonly property var general: root.modelStyle.color.general

    signal showPage()

    width: height
    color: current ? general.secondary : general.tertiary
    srcUp: "qrc:/assets/%1%2.svg".arg(name).arg(current ? "A" : "U")
    srcFocus: "qrc:/assets/%1F.svg".arg(name)

    onClicked: {
        if (current)
            return
        modelConnection.source = source
        showPage()
    }

    // The stored kind shows its editor as soon as the strip exists.
    Component.onCompleted: {
        if (current)
            showPage()
    }
}
