import QtQuick
import QtQuick.Controls
import "." as C

// A stack whose first page is a list of collapsible sections, one per entry
// of `sections` (`title`, `source`, `props`, as ExpandedList reads them).
// The sections' choice pages are pushed on this stack and cover the list.
StackView {
    id: stack

    required property var sections

    clip: true

    initialItem: C.ExpandedList {
        model: stack.sections
    }
}
