import QtQuick
import "../../../../Components" as C
import "../../../../Components/Button" as CButton
import "../../../../Components/Text" as CText
import "Position" as VPosition

// The base position: latitude and longitude in degrees, minutes and
// seconds with their directions, the height, and the four base operations.
// The fields keep what the user typed until the model's value changes; the
// typed values reach the model only with an operation, right before it.
Item {
    id: editor

    required property var model
    required property var stack

    // A button of the row under the coordinates.
    component PosButton: CButton.RowButton {
        height: modelSize.height.cell * 1.5
        verticalPadding: 0
        font.pointSize: modelSize.text.button - 3
    }

    // Writes the typed values and then runs `operation`; a height that is no
    // number stops both, with a word on the status line.
    function act(operation) {
        if (!coordinates.acceptable()) {
            mainModel.error(qsTr("The height must be a number"))
            return
        }
        coordinates.commit()
        operation()
    }

    height: buttons.y + buttons.height

    CText.Subtitle {
        id: subtitle

        text: qsTr("Position")
    }

    VPosition.Coordinates {
        id: coordinates

        width: editor.width * 0.65
        anchors.left: parent.left
        anchors.leftMargin: 2
        anchors.top: subtitle.bottom
        model: editor.model
        stack: editor.stack
    }

    C.Button {
        id: fixPosition

        objectName: "fixPosition"
        width: editor.width * 0.3
        height: modelSize.height.cell * 1.5
        anchors.right: parent.right
        anchors.rightMargin: 2
        anchors.top: coordinates.top
        anchors.topMargin: 2
        verticalPadding: 0
        font.pointSize: modelSize.text.button - 3
        text: "Fix Position"
        contentItem: CButton.Caption {
            button: fixPosition
            sizes: buttons.sizes
        }
        onClicked: editor.act(() => editor.model.setFixPosition())
    }

    // The base operations beside and under the coordinates, their captions
    // at one size.
    CButton.Row {
        id: buttons

        anchors.left: parent.left
        anchors.leftMargin: 2
        anchors.right: parent.right
        anchors.rightMargin: 2
        anchors.top: coordinates.bottom
        anchors.topMargin: 8
        spacing: 0.05 * editor.width - 2

        PosButton {
            objectName: "refAutoOn"
            text: "RefAutoSetup\nON"
            onClicked: editor.act(() => editor.model.setRefAutoSetup(true))
        }

        PosButton {
            objectName: "refAutoOff"
            text: "RefAutoSetup\nOFF"
            onClicked: editor.act(() => editor.model.setRefAutoSetup(false))
        }

        PosButton {
            objectName: "fixAuto"
            text: "Fix Auto"
            onClicked: editor.act(() => editor.model.setFixAuto())
        }
    }
}
