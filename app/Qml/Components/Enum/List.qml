import QtQuick
import "../Text" as CText

// The choices of a choice model, the current one highlighted. A click on a
// row writes the choice into the model (when it is another one), calls the
// model's `selected(index)` where it has one, and pops the page. Another
// one is another than the choice the model is to end on, where it tells it
// (`asked`: a choice written whose verdict has neither come nor timed out),
// else than its `index`: going back to the choice still shown while another
// is on its way to the device is a choice of its own.
Item {
    id: list

    required property var model
    required property var stack

    function choose(index) {
        const current = ("asked" in model) ? model.asked : model.index
        if (current !== index) {
            model.index = index
            if (typeof model.selected === "function")
                model.selected(index)
        }
        stack.pop()
    }

    ListView {
        anchors.fill: parent
        clip: true
        model: list.model.aliases !== undefined && list.model.aliases !== null ? list.model.aliases
                                                                                : list.model.values
        currentIndex: list.model.index

        delegate: Rectangle {
            required property int index
            required property var modelData

            width: ListView.view.width
            height: root.modelStyle.size.height.cell
            color: index === list.model.index ? root.modelStyle.color.general.secondary : "transparent"

            CText.Cell {
                text: modelData
            }

            MouseArea {
                anchors.fill: parent
                onClicked: list.choose(index)
            }
        }
    }
}
