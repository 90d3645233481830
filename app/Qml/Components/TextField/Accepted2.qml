import QtQuick
import ".." as C
import "Commit.js" as Commit

// The commit-on-finish field for a value of any type (see Accepted). A
// value that is not a string never equals the text, so every finished edit
// of a number that the user typed commits.
C.TextField2 {
    id: field

    signal setValue()

    function changeValue() {
        Commit.ifChanged(field)
    }

    keepsTyped: true

    onSetValue: Commit.committed(field)
    onEditingFinished: Commit.onFinished(field)
    onVisibleChanged: Commit.onVisibility(field)
}
