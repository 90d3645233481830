import QtQuick

// Runs the paging protocol for one model: `update()` when its page becomes
// the active page (or is active when a device connects or when this item is
// created while connected), `idle()` when its page is the one just left and
// on every disconnection. Nothing is sent while no device is connected.
// While not `engaged` (a collapsed section, ExpandedList/Actions) only a
// disconnection reaches the model.
Item {
    id: action

    required property var model
    required property int page
    property bool engaged: true
    readonly property var modelMainToolbar: root.settingsModel.mainToolbar
    readonly property bool activePage: modelMainToolbar.lastActivePage === page

    function onCompleted() {
        if (mainModel.isConnected() && activePage && engaged)
            model.update()
    }

    Component.onCompleted: onCompleted()

    Connections {
        target: mainModel

        function onConnected() {
            if (action.activePage && action.engaged)
                action.model.update()
        }

        function onDisconnected() {
            action.model.idle()
        }
    }

    Connections {
        target: action.modelMainToolbar

        function onLastActivePageChanged() {
            if (!mainModel.isConnected() || !action.engaged)
                return
            // Read the page here: the binding of activePage may not have
            // seen this change yet.
            if (action.modelMainToolbar.lastActivePage === action.page)
                action.model.update()
            else if (action.modelMainToolbar.isPreviousPage(action.page))
                action.model.idle()
        }
    }
}
