import QtQuick
import QtQuick.Controls.Material
import "../../../Components" as C
import "../../../Components/Text" as CText

// The header strip of the current messages: the five column titles and the
// switch that turns every message off, shown while there are messages.
Rectangle {
    id: control

    required property var model
    required property real widthName
    required property real widthType
    required property real widthTriger
    required property real widthPeriod
    required property real widthOffset
    readonly property var modelStyle: root.modelStyle

    width: parent ? parent.width : 0
    height: modelStyle.size.height.cell + 8
    color: modelStyle.color.general.tertiary

    // The five titles at one size.
    CText.SizeGroup {
        id: titles
    }

    CText.Title {
        id: nameTitle

        width: control.widthName
        anchors.left: parent.left
        anchors.leftMargin: 4
        anchors.right: typeTitle.left
        anchors.rightMargin: anchors.leftMargin
        horizontalAlignment: Text.AlignLeft
        color: "white"
        sizes: titles
        text: qsTr("Name")
    }

    CText.Title {
        id: typeTitle

        width: control.widthType
        anchors.right: triggerTitle.left
        anchors.rightMargin: 2
        color: nameTitle.color
        sizes: titles
        text: qsTr("Type")
    }

    CText.Title {
        id: triggerTitle

        width: control.widthTriger
        anchors.right: periodTitle.left
        anchors.rightMargin: 2
        color: nameTitle.color
        sizes: titles
        text: qsTr("Trigger")
    }

    CText.Title {
        id: periodTitle

        width: control.widthPeriod
        anchors.right: offsetTitle.left
        anchors.rightMargin: 2
        color: nameTitle.color
        sizes: titles
        text: qsTr("Period, s")
    }

    CText.Title {
        id: offsetTitle

        width: control.widthOffset
        anchors.right: allSwitch.left
        anchors.rightMargin: 2
        color: nameTitle.color
        sizes: titles
        text: qsTr("Offset, s")
    }

    C.Switch {
        id: allSwitch

        objectName: "allSwitch"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        checked: control.model.count > 0
        visible: checked
        Material.accent: nameTitle.color
        switchCheckedHandleColor: control.modelStyle.color.general.primary
        onClicked: control.model.turnOffAll()
    }
}
