import QtQuick
import QtQuick.Controls
import "../../Components" as C

// The additional modem tools: the reboot section.
StackView {
    id: stack

    required property int page
    required property var model

    clip: true

    initialItem: C.ExpandedList {
        model: [
            {
                "title": qsTr("Reboot Modem"),
                "source": "qrc:/main/Qml/RazeroModem/Tools/Reset.qml",
                "props": { "page": stack.page, "model": stack.model.reset }
            }
        ]
    }
}
