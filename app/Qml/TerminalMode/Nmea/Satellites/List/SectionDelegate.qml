import QtQuick
import "../../../../Components/Text" as CText

// The header of one satellite system: its title over the icons and the
// column names over their columns. The title is asked for when the header
// is made and again on every rebuild of the model.
Rectangle {
    id: hdr

    required property var section
    required property var model
    required property real widthCell

    component Title: CText.Title {
        width: hdr.widthCell
        font.pointSize: 12
    }

    function getTitle() {
        return String(hdr.model.title(hdr.section))
    }

    color: root.modelStyle.color.general.secondary

    // A header the list hands another section shows that section's title.
    onSectionChanged: ttl.text = getTitle()

    Connections {
        target: hdr.model

        function onRebuildOccured() {
            ttl.text = hdr.getTitle()
        }
    }

    Title {
        id: ttl

        anchors.left: parent.left
        font.pointSize: 11
        Component.onCompleted: text = hdr.getTitle()
    }

    Title {
        id: sn

        anchors.right: parent.right
        text: qsTr("SNR")
    }

    Title {
        id: az

        anchors.right: sn.left
        text: qsTr("AZ")
    }

    Title {
        id: el

        anchors.right: az.left
        text: qsTr("EL")
    }

    Title {
        anchors.right: el.left
        text: qsTr("ID")
    }
}
