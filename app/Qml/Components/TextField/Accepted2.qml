import QtQuick
import ".." as C
import "Commit.js" as Commit

// The commit-on-finish field for a value of any type (see Accepted). A
// value that is not a string never equals the text, so every finished edit
// of a number commits.
C.TextField2 {
    id: field

    signal setValue()

    function changeValue() {
        if (value !== text)
            setValue()
    }

    // A field hidden with its page keeps the focus: moving the focus later,
    // on another page, finishes its edit once more, which commits nothing.
    onEditingFinished: {
        if (visible)
            changeValue()
    }
    onVisibleChanged: Commit.onVisibility(field)
}
