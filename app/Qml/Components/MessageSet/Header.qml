import QtQuick
import "../Text" as CText
import "../Toolbar" as CToolbar

// The header line of the message catalogue: the column titles and an erase
// button that clears the whole selection.
Rectangle {
    id: header

    required property real widthDescription
    required property real widthName

    signal unselectAll()

    color: root.modelStyle.color.general.tertiary

    CText.Name {
        id: nameTitle

        width: header.widthName
        color: descriptionTitle.color
        font.bold: descriptionTitle.font.bold
        text: qsTr("Name")
    }

    CText.Title {
        id: descriptionTitle

        anchors.left: nameTitle.right
        width: header.widthDescription
        font.bold: true
        color: "white"
        text: qsTr("Description")
    }

    Item {
        width: header.widthName
        height: header.height
        anchors.right: parent.right

        CToolbar.PageButton {
            height: header.height * 0.7
            anchors.right: parent.right
            anchors.rightMargin: (header.height - height) / 2
            srcUp: "qrc:/assets/eraseU.svg"
            srcFocus: "qrc:/assets/eraseF.svg"
            srcDisable: "qrc:/assets/eraseX.svg"
            onClicked: header.unselectAll()
        }
    }
}
