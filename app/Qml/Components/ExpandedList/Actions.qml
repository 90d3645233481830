import QtQuick

// The root of a section's content. It keeps the section's `expanded` state
// in the section model and runs the paging protocol for that model while
// the section is expanded: expanding or collapsing while connected sends
// `update()` or `idle()`; page changes and connections reach only an
// expanded section; a disconnection idles every section.
Item {
    id: actions

    required property int page
    required property var model
    readonly property var modelMainToolbar: root.settingsModel.mainToolbar
    readonly property bool activePage: modelMainToolbar.lastActivePage === page
    property bool expanded: model.expanded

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

    Component.onCompleted: {
        if (mainModel.isConnected() && activePage && expanded)
            model.update()
    }

    Connections {
        target: mainModel

        function onConnected() {
            if (actions.activePage && actions.expanded)
                actions.model.update()
        }

        function onDisconnected() {
            actions.model.idle()
        }
    }

    Connections {
        target: actions.modelMainToolbar

        function onLastActivePageChanged() {
            if (!mainModel.isConnected() || !actions.expanded)
                return
            if (actions.modelMainToolbar.lastActivePage === actions.page)
                actions.model.update()
            else if (actions.modelMainToolbar.isPreviousPage(actions.page))
                actions.model.idle()
        }
    }
}
