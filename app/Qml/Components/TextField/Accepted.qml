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
