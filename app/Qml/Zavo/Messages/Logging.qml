import QtQuick
import "../../Components" as C
import "../../Components/Text" as CText
import "Logging" as VLogging

// The messages the receiver outputs now, grouped by port: name, type,
// trigger, period and offset, and a switch that turns the message off. The
// header's switch turns every message off. A row's switch comes back on
// when the model refreshes its rows: a message still listed is still
// output.
ListView {
    id: control

    readonly property real widthCell: width / 6
    readonly property real widthName: widthCell * 1.3
    readonly property real widthType: widthCell * 0.9
    readonly property real widthTriger: widthCell * 1.3
    readonly property real widthPeriod: widthCell * 0.8
    readonly property real widthOffset: widthCell * 0.7
    readonly property int heightCell: root.modelStyle.size.height.cell

    // Emitted whenever the model has refreshed its rows.
    signal refreshed()

    clip: true

    header: VLogging.Header {
        model: control.model
        widthName: control.widthName
        widthType: control.widthType
        widthTriger: control.widthTriger
        widthPeriod: control.widthPeriod
        widthOffset: control.widthOffset
    }

    section.property: "port"
    section.delegate: C.SectionDelegate {}

    delegate: Item {
        id: row

        required property int index
        required property string name
        required property string type
        required property string trigger
        required property string period
        required property string offset

        width: ListView.view.width
        height: control.heightCell

        CText.Cell {
            id: nameCell

            width: control.widthName
            anchors.left: parent.left
            anchors.leftMargin: 4
            anchors.right: typeCell.left
            anchors.rightMargin: anchors.leftMargin
            horizontalAlignment: Text.AlignLeft
            text: row.name
        }

        CText.Cell {
            id: typeCell

            width: control.widthType
            anchors.right: triggerCell.left
            anchors.rightMargin: 2
            text: row.type
        }

        CText.Cell {
            id: triggerCell

            width: control.widthTriger
            anchors.right: periodCell.left
            anchors.rightMargin: 2
            text: row.trigger
        }

        CText.Cell {
            id: periodCell

            width: control.widthPeriod
            anchors.right: offsetCell.left
            anchors.rightMargin: 2
            text: row.period
        }

        CText.Cell {
            id: offsetCell

            width: control.widthOffset
            anchors.right: rowSwitch.left
            anchors.rightMargin: 2
            text: row.offset
        }

        C.Switch {
            id: rowSwitch

            objectName: "rowSwitch"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            checked: true
            onClicked: {
                checked = false
                control.model.turnOffMessage(row.index)
            }

            Connections {
                target: control

                function onRefreshed() {
                    rowSwitch.checked = true
                }
            }
        }
    }

    // A model that refreshes its rows in place tells it through these.
    Connections {
        target: control.model
        ignoreUnknownSignals: true

        function onDataChanged() {
            control.refreshed()
        }

        function onModelReset() {
            control.refreshed()
        }

        function onLayoutChanged() {
            control.refreshed()
        }

        function onRowsInserted() {
            control.refreshed()
        }

        function onRowsRemoved() {
            control.refreshed()
        }
    }
}
