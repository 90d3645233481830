import QtQuick
import "../../../../../../Components/Position" as CPosition
import "Row" as VRow

// One coordinate: its name, degrees, minutes, seconds and hemisphere.
CPosition.CoordinateRow {
    id: row

    required property var degreeValidator

    VRow.Degree {
        coord: row.coord
        degreeValidator: row.degreeValidator
    }

    VRow.Minute {
        coord: row.coord
    }

    VRow.Second {
        coord: row.coord
    }
}
