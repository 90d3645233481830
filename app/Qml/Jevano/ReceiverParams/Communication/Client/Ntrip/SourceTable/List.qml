import "../../../../../../Components/SourceTable" as CSourceTable

// The streams of the caster: mount point and data format. A click on a
// stream writes its mount point into the client's mount-point parameter
// (when the client has one) and closes the page.
CSourceTable.List {
    id: control

    required property var modelMountPoint
    readonly property real widthCell: widthCellDef

    currentIndex: -1

    onPicked: (mountPoint) => {
        if (control.modelMountPoint !== null && control.modelMountPoint !== undefined)
            control.modelMountPoint.value = mountPoint
    }
}
