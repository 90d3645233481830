import QtQuick
import "../../../../Components/Enum" as CEnum
import "../../../../Components/Text" as CText
import "../../../../Components/Text/Columns.js" as Columns
import "." as VPorts

// The ports table: one row per port with its receive, transmit and response
// mode as choice cells. The three choice models are shared by all rows: a
// click on a cell presets the model with the row's setting and remembers the
// row with its port name; the pick then sets that port's mode, found again
// by its name when the rows were refreshed meanwhile, and nothing when the
// port is gone. The modes of a port that is turned off are locked.
//
// The columns take their shares of the width; on a narrow table each keeps
// at least what its title needs (its words whole at the titles' least
// size), the others giving that room up (Columns.js).
ListView {
    id: list

    required property var stack
    // Port, receive and transmit mode, response: the response has the
    // rest, less the margins of 2 before each column and after the last.
    readonly property var widths: Columns.split([width * 0.1, width * 0.37, width * 0.37, width * 0.16 - 10],
                                                headerItem ? headerItem.needs : [0, 0, 0, 0])
    readonly property real widthName: widths[0]
    // The two modes equally wide.
    readonly property real widthRx: (widths[1] + widths[2]) / 2
    readonly property real widthTx: widthRx
    readonly property real widthRsp: width * 0.16
    readonly property string nameRx: qsTr("RxMode")
    readonly property string nameTx: qsTr("TxMode")
    readonly property string nameRsp: qsTr("Response")
    readonly property string textModes: nameRx + " / " + nameTx
    readonly property int heightCell: root.modelStyle.size.height.cell
    // The row whose cell was clicked last, and its port.
    property int clickedRow: -1
    property string clickedPort: ""

    // Presets the choice model with the row's shown text and remembers the
    // row.
    function preset(row, port, choice, text) {
        currentIndex = row
        clickedRow = row
        clickedPort = port
        choice.index = choice.values.indexOf(text)
    }

    // The row of the remembered port now: the remembered row while it still
    // holds that port, else the first row that does; -1 when it is gone.
    function clickedTarget() {
        if (clickedRow < 0)
            return -1
        const item = itemAtIndex(clickedRow)
        if (item && item.name === clickedPort)
            return clickedRow
        for (let i = 0; i < count; ++i) {
            const other = itemAtIndex(i)
            if (other && other.name === clickedPort)
                return i
        }
        return -1
    }

    function apply(setter, modelIndex) {
        const target = clickedTarget()
        clickedRow = -1
        clickedPort = ""
        if (target >= 0)
            model[setter](target, modelIndex)
    }

    height: contentHeight
    interactive: false
    clip: true

    header: VPorts.Header {
        width: list.width
        widthName: list.widthName
        widthRx: list.widthRx
        widthTx: list.widthTx
        widthRsp: list.widthRsp
        nameRx: list.nameRx
        nameTx: list.nameTx
        nameRsp: list.nameRsp
    }

    delegate: Item {
        id: row

        required property int index
        required property string name
        required property string rxMode
        required property string txMode
        required property string response

        width: list.width
        height: list.heightCell

        // A click on a cell first presets its choice model, then reaches
        // the cell.
        component Preset: MouseArea {
            required property var choice
            required property string text

            anchors.fill: parent
            onPressed: mouse => {
                list.preset(row.index, row.name, choice, text)
                mouse.accepted = false
            }
        }

        CText.Name {
            id: nameCell

            width: list.widthName
            text: row.name
        }

        CEnum.Cell {
            id: rx

            objectName: "rx"
            width: list.widthRx
            anchors.left: nameCell.right
            anchors.leftMargin: 2
            model: list.model.rxMode
            stack: list.stack
            name: list.model.singleSelection ? list.textModes : list.nameRx
            value: row.rxMode
            enabled: response.portTurnedOn
            opacity: enabled ? 1 : 0.3

            Preset {
                choice: rx.model
                text: row.rxMode
            }
        }

        CEnum.Cell {
            id: tx

            objectName: "tx"
            width: list.widthTx
            anchors.left: rx.right
            anchors.leftMargin: 2
            model: list.model.txMode
            stack: list.stack
            name: list.model.singleSelection ? list.textModes : list.nameTx
            value: row.txMode
            enabled: rx.enabled
            opacity: rx.opacity

            Preset {
                choice: tx.model
                text: row.txMode
            }
        }

        CEnum.Cell {
            id: response

            property bool portTurnedOn: true
            // The response text the flag was last asked for.
            property string asked: ""

            function ask() {
                if (value === asked)
                    return
                asked = value
                portTurnedOn = list.model.portTurnedOn(row.index)
            }

            objectName: "response"
            anchors.left: tx.right
            anchors.leftMargin: 2
            anchors.right: parent.right
            anchors.rightMargin: 2
            model: list.model.response
            stack: list.stack
            name: list.nameRsp
            value: row.response

            onValueChanged: ask()
            Component.onCompleted: ask()

            Preset {
                choice: response.model
                text: row.response
            }
        }
    }

    Connections {
        target: list.model.rxMode

        function onSelected(index) {
            list.apply("setRxMode", index)
        }
    }

    Connections {
        target: list.model.txMode

        function onSelected(index) {
            list.apply("setTxMode", index)
        }
    }

    Connections {
        target: list.model.response

        function onSelected(index) {
            list.apply("setResponse", index)
        }
    }
}
