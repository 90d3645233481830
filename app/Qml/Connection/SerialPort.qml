import QtQuick
import QtQuick.Controls.Material
import "../Components" as C

// The serial port of a new connection: the port, what the system tells of
// it and the line parameters. Choice pages are pushed over it.
StackView {
    id: stack

    required property int page
    required property var model
    required property var modelMainToolbar

    clip: true

    initialItem: C.Block {
        source: "qrc:/main/Qml/Connection/SerialPort/Block.qml"
        props: ({ page: stack.page, model: stack.model, stack: stack, modelMainToolbar: stack.modelMainToolbar })
    }
}
