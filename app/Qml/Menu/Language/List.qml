import QtQuick
import QtQuick.Controls.Material
import main.Model.Style

// The languages as radio buttons. A row is checked from the model when it
// is created; after that the group alone moves the check, and only a
// user's choice switches the language.
ListView {
    id: list

    readonly property var style: MainStyle
    readonly property int heightCell: MainStyle.size.height.cell
    readonly property int pointSize: MainStyle.size.text.label

    clip: true
    Material.accent: MainStyle.color.general.primary

    ButtonGroup {
        id: group
    }

    delegate: Item {
        id: row

        required property int index
        required property string name

        width: ListView.view.width
        height: list.heightCell

        RadioButton {
            anchors.fill: parent
            ButtonGroup.group: group
            text: row.name
            font.pointSize: list.pointSize
            checked: list.model.languageSelected(row.index)
            // Toggled by the user only, never by the binding above while
            // the rows are built.
            onToggled: {
                if (checked)
                    list.model.selectLanguage(row.index)
            }
            onClicked: mainModel.message("")
        }
    }
}
