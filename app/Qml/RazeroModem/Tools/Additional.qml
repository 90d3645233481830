import QtQuick
import "../../Components" as C

// The additional modem tools: the reboot section.
C.SectionStack {
    id: stack

    required property int page
    required property var model

    sections: [
        {
            "title": qsTr("Reboot Modem"),
            "source": "qrc:/main/Qml/RazeroModem/Tools/Reset.qml",
            "props": { "page": stack.page, "model": stack.model.reset }
        }
    ]
}
