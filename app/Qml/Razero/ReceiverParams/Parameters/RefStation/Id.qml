import QtQuick
import "../../../../Components/TextField" as CTextField

// The reference station id row: 0 to 4095; a value out of range is
// refused on the status line and the field shows the current id again. The
// row shows a copy of the id model's texts and writes the model itself: a
// row property written once as an object of one kind and once of another
// (the Bluetooth name row passes a map) is written twice by Qt 6.4.
CTextField.Param {
    id: row

    required property var model

    function checkValue(value) {
        if (value > val.top) {
            mainModel.error(qsTr("Ref Id must be no greater than 4095"))
            row.outOfBounds()
        } else if (value < val.bottom) {
            mainModel.error(qsTr("Ref Id must be no less than 0"))
            row.outOfBounds()
        }
    }

    // The row holds the model's id again, not the text written: what it
    // shows next is what the receiver holds.
    function accept() {
        row.model.value = row.param.value
        row.param.value = row.model.value
        mainModel.error("")
    }

    param: ({ name: row.model.name, value: row.model.value })
    widthValue: width * 0.2
    valueValidator: IntValidator {
        id: val

        bottom: 0
        top: 4095
    }

    onCheckValid: text => row.checkValue(parseInt(text, 10))
    onValid: row.accept()
}
