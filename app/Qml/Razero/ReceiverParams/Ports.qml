import QtQuick
import "../../Components" as C
import "../../Components/Text" as CText
import "Ports" as VPorts

// The message outputs of every receiver port, grouped by port, each with
// its period and a switch that turns it off; the port's title bar switch
// turns off the whole port. Outputs of the port "WEB" cannot be switched.
ListView {
    id: ports

    required property int page
    // The period column: a third of the row, less where the message title
    // would not fit beside it.
    readonly property real widthPeriod: headerItem ? headerItem.widthPeriod : width * 0.3
    readonly property real heightCell: root.modelStyle.size.height.cell
    readonly property color colorTitle: root.modelStyle.color.general.secondary

    clip: true

    header: VPorts.Header {
        width: ports.width
    }

    section.property: "port"
    // The title bar reads the view's context property `section`: a bar that
    // the view reuses for another port gets the new port only there, a
    // declared property would keep the port it was made for. Its name and
    // its switch both act on that port, the one of the rows below it.
    section.delegate: Rectangle {
        width: ports.width
        height: ports.heightCell
        color: ports.colorTitle

        CText.Title {
            objectName: "portTitle"
            anchors.left: parent.left
            anchors.right: portSwitch.left
            text: section
        }

        C.Switch {
            id: portSwitch

            objectName: "portSwitch"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            checked: true
            visible: ports.model.switched(section)

            onClicked: ports.model.turnOffPort(section)
            // A title bar the list reuses comes back switched on.
            onVisibleChanged: {
                if (!checked)
                    checked = true
            }
        }

        // The rows are kept from one reading to the next: a port still
        // listed shows switched on again.
        Connections {
            target: ports.model

            function onRefreshed() {
                portSwitch.checked = true
            }
        }
    }

    delegate: Item {
        id: row

        required property int index
        required property string message
        required property string period
        required property bool switched

        width: ports.width
        height: ports.heightCell

        CText.Name {
            anchors.left: parent.left
            anchors.leftMargin: 4
            anchors.right: periodText.left
            anchors.rightMargin: 4
            text: row.message
        }

        CText.Cell {
            id: periodText

            anchors.right: rowSwitch.left
            width: ports.widthPeriod
            text: row.period
        }

        C.Switch {
            id: rowSwitch

            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            checked: true
            visible: row.switched

            onClicked: ports.model.turnOffMsg(row.index)
        }

        // A message still listed after the next reading is still on.
        Connections {
            target: ports.model

            function onRefreshed() {
                rowSwitch.checked = true
            }
        }
    }

    C.PageAction {
        model: ports.model
        page: ports.page
    }
}
