import QtQuick
import ".." as C
import "Commit.js" as Commit

// A text field that reports a finished edit: `setValue()` when the user
// finishes typing a text that differs from `value`, once. A field hidden or
// shown while it has the focus commits the same way, but only text that its
// validator and mask accept; other text returns to `value`. Once hidden it
// commits nothing more. What the user typed stands until it is committed or
// put back, also when the focus leaves it with text the validator does not
// accept; then the field shows the next value it is given or reported
// (`showValue()`), also one equal to the last. From the user's first act in
// the field until the edit is committed or the field left, a value given
// or reported waits: the latest shows when the edit ends without a write.
C.TextField {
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
