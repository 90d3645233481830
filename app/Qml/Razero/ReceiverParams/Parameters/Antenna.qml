import QtQuick
import "../../../Components/ExpandedList" as CExpandedList
import "../../../Components/Text" as CText
import "../../../Components/TextField" as CTextField
import "../../../Components/Text/Columns.js" as Columns

// The antenna section: height, descriptor, setup ID and serial number. A
// committed field writes its member; the model sends all four values and
// reads them back after a refusal or silence, each field showing what the
// receiver holds unless the user is typing there. An emptied number field
// gets its value back when it is left. A
// field is `widthValue` wide while its whole value fits beside the name;
// else the name gives way to it (Columns.js), and where even the name at
// its least leaves it too little, the name stands on a line above it.
CExpandedList.Actions {
    id: antenna

    component Param: Item {
        id: row

        required property string name
        required property var value
        property real widthValue: width * 0.5
        readonly property real heightCell: root.modelStyle.size.height.cell
        readonly property bool stacked: width - 4 - nameText.leastWidth < field.naturalWidth
        readonly property real shownWidthValue: stacked ? width - 4 : Columns.valueWidth(width - 4, widthValue, nameText, {
            naturalWidth: field.naturalWidth,
            leastWidth: 0
        })
        property alias validator: field.validator
        property string validatorTextError: qsTr("Used range: [%1..%2]")

        signal setValue(text: string)

        function checkRange() {
            if (!validator)
                return
            const number = Number(field.text)
            if (isNaN(number))
                return
            if (number < validator.bottom || number > validator.top) {
                mainModel.error(validatorTextError.arg(validator.bottom).arg(validator.top))
                field.restore()
            }
        }

        width: parent.width
        height: stacked ? 2 * heightCell : heightCell

        CText.Name {
            id: nameText

            width: row.stacked ? row.width - 4 : row.width - row.shownWidthValue - 4
            anchors.verticalCenter: undefined
            y: row.stacked ? 0 : field.y + (field.height - height) / 2
            text: row.name
        }

        CTextField.Accepted2 {
            id: field

            width: row.shownWidthValue
            height: row.heightCell
            y: row.stacked ? row.heightCell : 0
            anchors.right: parent.right
            anchors.rightMargin: 2
            value: row.value

            onTextChanged: row.checkRange()
            onActiveFocusChanged: {
                if (!activeFocus && row.validator && text === "")
                    restore()
            }
            onSetValue: {
                // A number shown as the same text is no change.
                if (text === String(row.value))
                    return
                row.setValue(text)
            }
        }
    }

    height: childrenRect.height + 8

    Param {
        id: heightRow

        y: 8
        name: qsTr("Height, m")
        value: antenna.model.height
        validator: DoubleValidator { bottom: 0.0; top: 6.55; decimals: 6; locale: "en_US"; notation: DoubleValidator.StandardNotation }
        validatorTextError: qsTr("Heigth must be in the range [%1..%2]")
        onSetValue: text => {
            antenna.model.height = Number(text)
            mainModel.message("")
        }
    }

    Param {
        id: descriptor

        anchors.top: heightRow.bottom
        anchors.topMargin: 2
        name: qsTr("Descriptor")
        value: antenna.model.descriptor
        onSetValue: text => {
            antenna.model.descriptor = text
            mainModel.message("")
        }
    }

    Param {
        id: setupId

        anchors.top: descriptor.bottom
        anchors.topMargin: 2
        name: qsTr("Setup ID")
        value: antenna.model.setupId
        validator: IntValidator { bottom: 0; top: 255 }
        validatorTextError: qsTr("Setup ID must be in the range [%1..%2]")
        onSetValue: text => {
            antenna.model.setupId = parseInt(text, 10)
            mainModel.message("")
        }
    }

    Param {
        anchors.top: setupId.bottom
        anchors.topMargin: 2
        name: qsTr("Serial Number")
        widthValue: width * 0.3
        value: antenna.model.serialNum
        onSetValue: text => {
            antenna.model.serialNum = text
            mainModel.message("")
        }
    }

    Connections {
        target: antenna.model

        function onErrorSet() {
            mainModel.error(qsTr("Antenna parameters were not set due to incorrent values"))
        }

        function onErrorTimeout() {
            mainModel.error(qsTr("Antenna parameters were not set due to the lack of response from the receiver"))
        }

        // Set after all, also after the time-out: its text goes, unless
        // another took its place.
        function onValidSet() {
            mainModel.withdraw(qsTr("Antenna parameters were not set due to the lack of response from the receiver"))
        }
    }
}
