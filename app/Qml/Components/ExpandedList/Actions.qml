import QtQuick
import ".." as C

// The root of a section's content. It keeps the section's `expanded` state
// in the section model and runs the paging protocol (PageAction) for that
// model while the section is expanded: expanding or collapsing while
// connected sends `update()` or `idle()`; page changes and connections reach
// only an expanded section; a disconnection idles every section.
C.PageAction {
    id: actions

    property bool expanded: model.expanded

    engaged: expanded
    clip: true

    onExpandedChanged: {
        if (expanded === model.expanded)
            return
        model.expanded = expanded
        if (!mainModel.isConnected())
            return
        if (expanded)
            model.update()
        else
            model.idle()
    }
}
