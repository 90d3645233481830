import QtQuick
import "../../../../Components/Text" as CText

// The column titles of the ports table.
Rectangle {
    id: header

    required property real widthName
    required property real widthRx
    required property real widthTx
    required property real widthRsp
    required property string nameRx
    required property string nameTx
    required property string nameRsp
    // The least widths of the columns, as their titles need them.
    readonly property var needs: [port.leastWidth, rx.leastWidth, tx.leastWidth, response.leastWidth]

    width: parent ? parent.width : 0
    height: root.modelStyle.size.height.cell
    color: root.modelStyle.color.general.secondary

    CText.Title {
        id: port

        width: header.widthName
        anchors.left: parent.left
        anchors.leftMargin: 2
        text: qsTr("Port")
    }

    CText.Title {
        id: rx

        width: header.widthRx
        anchors.left: port.right
        anchors.leftMargin: 2
        text: header.nameRx
    }

    CText.Title {
        id: tx

        width: header.widthTx
        anchors.left: rx.right
        anchors.leftMargin: 2
        text: header.nameTx
    }

    CText.Title {
        id: response

        anchors.left: tx.right
        anchors.leftMargin: 2
        anchors.right: parent.right
        anchors.rightMargin: 2
        text: header.nameRsp
    }
}
