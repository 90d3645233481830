import QtQuick
import "../../Components" as C

// The additional tools of a Jevano receiver as collapsible sections: the
// reboot and the distance to last. Choice pages are pushed on this stack
// and cover the sections.
C.SectionStack {
    id: stack

    required property int page
    required property var model

    // Taken now: the model may be gone when this view is destroyed.
    readonly property var modelDistToLast: model.distToLast

    sections: [
        {
            "title": qsTr("Reboot Receiver"),
            "source": "qrc:/main/Qml/Jevano/Tools/ResetReceiver.qml",
            "props": { "page": stack.page, "model": stack.model.resetReceiver }
        },
        {
            "title": qsTr("Distance to Last"),
            "source": "qrc:/main/Qml/Tools/DistToLast.qml",
            "props": { "page": stack.page, "model": stack.model.distToLast, "stack": stack }
        }
    ]

    Component.onDestruction: modelDistToLast.stopProcess()
}
