import QtQuick
import ".." as CPosition
import "Row" as CPositionGeoRow

// One coordinate row: name, degree, minute and second fields and the
// hemisphere cell, whose choice page lists the model's hemispheres.
CPosition.CoordinateRow {
    id: row

    // The fields leave the name little room on a narrow panel: it may
    // shrink further.
    nameShrink: 6

    CPositionGeoRow.Degree {
        coord: row.coord
    }

    CPositionGeoRow.Minute {
        coord: row.coord
    }

    CPositionGeoRow.Second {
        coord: row.coord
    }
}
