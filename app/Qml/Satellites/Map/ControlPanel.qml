import QtQuick
import "ControlPanel" as ControlPanel
import "../../Components" as C
import "../../Components/TextField" as CTextField

// The strip under the sky plot: one check box per satellite system and the
// receiver's elevation mask. The field shows the mask the model last read;
// a committed value goes to the receiver only when it is a number within
// the validator's range, anything else is put back.
Item {
    id: panel

    required property var model
    required property var modelSystems
    required property string nameElMask
    required property string errorElMask
    required property var validatorElMask
    readonly property string degree: "\u00B0"
    // The mask as the model last reported it, as text.
    property string maskText: knownMask()
    // The panel's own height holds two lines of systems beside the mask
    // editor. Systems that need more lines there take the whole width
    // instead, with the editor under them, and the panel grows to hold
    // them.
    readonly property int heightOwn: 60
    readonly property bool stacked: elMaskBlock.visible
                                    && systems.linesFor(width - elMaskBlock.width - 8) * systems.heightLine > heightOwn

    function knownMask() {
        const known = model ? model.elevationMask : undefined
        return known === undefined ? "" : String(known)
    }

    // While typing: a whole number outside the range is reported; no
    // number counts as 0.
    function checkRange(text) {
        let value = parseInt(text, 10)
        if (isNaN(value))
            value = 0
        if (value < validatorElMask.bottom || value > validatorElMask.top)
            mainModel.error(errorElMask)
    }

    // A committed text: a number within the range sends its whole part;
    // anything else shows the range and the field gets the mask back.
    function commit(text) {
        const number = text.trim() === "" ? NaN : Number(text)
        if (!isFinite(number) || number < validatorElMask.bottom || number > validatorElMask.top) {
            mainModel.error(errorElMask)
            field.restore()
            return
        }
        mainModel.error("")
        model.setElevationMask(Math.trunc(number))
    }

    height: stacked ? systems.implicitHeight + heightOwn : Math.max(heightOwn, systems.implicitHeight)

    ControlPanel.Systems {
        id: systems

        objectName: "systems"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.right: elMaskBlock.visible && !panel.stacked ? elMaskBlock.left : parent.right
        anchors.rightMargin: elMaskBlock.visible && !panel.stacked ? 8 : 0
        height: panel.stacked ? implicitHeight : panel.height
        model: panel.modelSystems
    }

    Item {
        id: elMaskBlock

        objectName: "elMaskBlock"
        width: 160
        height: panel.heightOwn
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        // A model that has no mask to edit says so with `noElMask`.
        visible: !!panel.model && panel.model.noElMask === undefined

        C.Text {
            id: label

            width: 130
            anchors.right: field.left
            anchors.rightMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignLeft
            text: "%1, %2".arg(panel.nameElMask).arg(panel.degree)
        }

        CTextField.Accepted {
            id: field

            objectName: "elMaskField"
            width: 30
            anchors.right: parent.right
            anchors.verticalCenter: label.verticalCenter
            value: panel.maskText
            validator: panel.validatorElMask

            // Text the validator does not accept is not committed: it
            // goes back to the mask on Enter and when the field is left.
            function putBack() {
                if (!acceptableInput)
                    restore()
            }

            onTextEdited: panel.checkRange(text)
            onSetValue: panel.commit(text)
            onActiveFocusChanged: {
                if (!activeFocus)
                    putBack()
            }
            Keys.onReturnPressed: event => {
                putBack()
                event.accepted = false
            }
            Keys.onEnterPressed: event => {
                putBack()
                event.accepted = false
            }
        }
    }

    Connections {
        target: panel.model ? panel.model : null
        ignoreUnknownSignals: true

        // Every read shows the mask, also an unchanged one over an edit,
        // and so does a write the receiver refused or left unanswered; what
        // the user is typing stays. A model that keeps the mask as text
        // holds "" while none is known.
        function onElevationMaskUpdated(value) {
            panel.maskText = panel.model.elevationMask === "" ? "" : String(value)
            field.showValue(panel.maskText)
        }
    }
}
