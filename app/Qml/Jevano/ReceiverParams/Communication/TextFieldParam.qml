import "../../../Components/TextField" as CTextField

// An edit row of a communication section: the field takes 0.4 of the row.
CTextField.Param {
    widthValue: width * 0.4
}
