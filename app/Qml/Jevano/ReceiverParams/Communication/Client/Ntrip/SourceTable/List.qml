import QtQuick
import "../../../../../../Components/Text" as CText

// The streams of the caster: mount point and data format. A click on a
// stream writes its mount point into the client's mount-point parameter and
// closes the page. A mount point that could not go into a receiver command
// (a control character, "," or "$") is refused on the status line and not
// written.
ListView {
    id: control

    required property var stack
    required property var modelMountPoint
    readonly property var modelStyle: root.modelStyle
    readonly property var modelColorGeneral: modelStyle.color.general
    readonly property real widthCell: width / 2
    readonly property real heightCell: modelStyle.size.height.cell
    property bool showSelection: false

    component Title: CText.Title {
        width: control.widthCell
        height: parent.height
        fontShift: 1
        color: "white"
    }
    component Cell: CText.Cell {
        width: control.widthCell
        height: parent.height
    }

    function acceptable(mountPoint) {
        return !/[\u0000-\u001f\u007f,$]/.test(mountPoint)
    }

    function pick(index, mountPoint) {
        if (!acceptable(mountPoint)) {
            mainModel.error(qsTr("The mount point may not hold \",\", \"$\" or a control character"))
            return
        }
        showSelection = true
        currentIndex = index
        if (modelMountPoint !== null && modelMountPoint !== undefined)
            modelMountPoint.value = mountPoint
        stack.pop()
    }

    clip: true
    currentIndex: -1

    header: Rectangle {
        width: control.width
        height: control.heightCell
        color: control.modelColorGeneral.tertiary

        Title {
            id: mountPoint
            anchors.left: parent.left
            text: qsTr("Mount Point")
        }
        Title {
            anchors.left: mountPoint.right
            text: qsTr("Data Format")
        }
    }

    delegate: Rectangle {
        id: row

        required property int index
        required property string mountPoint
        required property string dataFormat
        readonly property bool selected: control.currentIndex === index && control.showSelection

        width: control.width
        height: control.heightCell
        radius: 2
        color: selected ? control.modelColorGeneral.secondary : "transparent"

        Cell {
            id: mp
            anchors.left: parent.left
            horizontalAlignment: Text.AlignHCenter
            text: row.mountPoint
        }
        Cell {
            anchors.left: mp.right
            text: row.dataFormat
        }

        MouseArea {
            anchors.fill: parent
            onClicked: control.pick(row.index, row.mountPoint)
        }
    }
}
