import QtQuick
import "../../Components/Button" as CButton
import "." as TScripts

// The command scripts of the device family: the script files, the lines of
// the chosen one and Send, which hands the script to the model and closes
// the panel.
Item {
    id: block

    required property var modelTerminal
    required property var stack
    required property var model

    function update() {
        if (model)
            model.update()
    }

    Component.onCompleted: update()

    Connections {
        target: mainModel

        function onAppLanguageChanged() {
            block.update()
        }
    }

    TScripts.Files {
        id: files

        anchors.top: parent.top
        width: parent.width
        height: (parent.height - send.height) / 2
        model: block.model
    }

    TScripts.Commands {
        anchors.top: files.bottom
        anchors.topMargin: 4
        anchors.bottom: send.top
        width: parent.width
        visible: files.count > 0
        model: block.model ? block.model.commands : null
    }

    CButton.Send {
        id: send

        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        height: 50
        visible: files.count > 0

        onClicked: {
            block.modelTerminal.cmdSent()
            if (block.model)
                block.model.send(files.currentIndex)
            block.stack.pop()
        }
    }
}
