import QtQuick
import "../../Components" as C

// The additional tools of the receiver as collapsible sections: reboot
// actions, distance to last and the NTRIP client. Their choice pages are
// pushed on this stack and cover the sections.
C.SectionStack {
    id: stack

    required property int page
    required property var model

    sections: [
        {
            "title": qsTr("Reboot Receiver"),
            "source": "qrc:/main/Qml/Razero/Tools/ResetReceiver.qml",
            "props": { "page": stack.page, "model": stack.model.resetReceiver }
        },
        {
            "title": qsTr("Distance to Last"),
            "source": "qrc:/main/Qml/Tools/DistToLast.qml",
            "props": { "page": stack.page, "model": stack.model.distToLast, "stack": stack }
        },
        {
            "title": qsTr("Ntrip Client"),
            "source": "qrc:/main/Qml/Tools/Ntrip/Client.qml",
            "props": { "page": stack.page, "model": stack.model.ntripClient, "stack": stack }
        }
    ]

    Component.onDestruction: root.communicationModel.razeroModel.tools.distToLast.stopProcess()
}
