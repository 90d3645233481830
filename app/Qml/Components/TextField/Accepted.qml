import QtQuick
import ".." as C
import "Commit.js" as Commit

// A text field that reports a finished edit: `setValue()` when editing
// finishes with a text that differs from `value`. A field hidden or shown
// while it has the focus commits the same way, but only text that its
// validator and mask accept; other text returns to `value`.
C.TextField {
    id: field

    signal setValue()

    function changeValue() {
        if (value !== text)
            setValue()
    }

    onEditingFinished: changeValue()
    onVisibleChanged: Commit.onVisibility(field)
}
