import QtQuick
import QtQuick.Controls
import Kit

// The choice page of a hemisphere, as its cell pushes it.
Harness {
    id: root
    width: 420
    height: 300

    RecordingChoice {
        id: hemisphere
        name: "Direction"
        values: ["N", "S"]
        aliases: ["North", "South"]
        index: 1
    }

    StackView {
        id: stack
        anchors.fill: parent
        initialItem: Item {}
        Component.onCompleted: push("qrc:/main/Qml/Components/Enum/Page.qml",
                                    { "stack": stack, "model": hemisphere }, StackView.Immediate)
    }
}
