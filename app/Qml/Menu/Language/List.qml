import QtQuick
import QtQuick.Controls.Material
import main.Model.Style

// The languages as radio buttons. A row is checked from the model when it
// is created; after that the group alone moves the check, and only a
// user's choice switches the language. A click on the language in use
// clears the status line; a switch leaves it to the window, which shows the
// same message in the new language.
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
            property bool switched: false

            // Toggled by the user only, never by the binding above while
            // the rows are built.
            onToggled: {
                if (checked) {
                    switched = true
                    list.model.selectLanguage(row.index)
                }
            }
            onClicked: {
                if (!switched)
                    mainModel.message("")
                switched = false
            }
        }
    }
}
