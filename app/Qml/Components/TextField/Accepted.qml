import QtQuick
import ".." as C
import "Commit.js" as Commit

// A text field that reports a finished edit: `setValue()` when editing
// finishes with a text that differs from `value`. A field hidden or shown
// while it has the focus commits the same way, but only text that its
// validator and mask accept; other text returns to `value`. Once hidden it
// commits nothing more.
C.TextField {
    id: field

    signal setValue()

    function changeValue() {
        Commit.ifChanged(field)
    }

    onEditingFinished: Commit.onFinished(field)
    onVisibleChanged: Commit.onVisibility(field)
}
