import QtQuick
import "../../../../Components/Text" as CText

// The header of one satellite system: its title over the icons and the
// column names over their columns. It reads the view's context property
// `section`: a header that the view reuses for another section gets the new
// one only there, a declared property would keep the section it was made
// for. (The view hands `section` to a header with required properties as
// one of them, so the table's model and cell width are plain properties.)
// The title is asked for when the header shows a section and again on every
// rebuild of the model.
Rectangle {
    id: hdr

    property var model: null
    property real widthCell: 0
    // Bumped on every rebuild of the model, so that the title is asked for
    // again.
    property int rebuilds: 0

    component Title: CText.Title {
        width: hdr.widthCell
        font.pointSize: 12
    }

    function getTitle() {
        // Made outside a list (a test, the gallery) it has no section.
        return typeof section === "string" && hdr.model ? String(hdr.model.title(section)) : ""
    }

    color: root.modelStyle.color.general.secondary

    Connections {
        target: hdr.model

        function onRebuildOccured() {
            ++hdr.rebuilds
        }
    }

    Title {
        id: ttl

        objectName: "title"
        anchors.left: parent.left
        font.pointSize: 11
        text: {
            hdr.rebuilds
            return hdr.getTitle()
        }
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
