import QtQuick
import "../Components" as C

// The requests of a satellites page: its `model` polls the receiver while
// `page` is the active one. Without a model there is nothing to poll.
Loader {
    id: polling

    required property var model
    required property int page

    active: model !== undefined
    sourceComponent: C.PageAction {
        model: polling.model
        page: polling.page
    }
}
