import "../../../Components/Text" as CText

// A read-only row of a communication section: the value takes 0.4 of the
// row.
CText.Param {
    widthValue: width * 0.4
}
