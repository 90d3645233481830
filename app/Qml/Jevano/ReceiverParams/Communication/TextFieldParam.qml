import QtQuick
import "../../../Components/TextField" as CTextField

// A typed parameter of the communication sections: its value takes 40 % of
// the row.
CTextField.Param {
    widthValue: width * 0.4
}
