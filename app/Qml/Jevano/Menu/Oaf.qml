import QtQuick
import "../../Components" as C
import "Oaf" as VOaf

// The receiver's option authorization file: a sortable header over one
// selectable row per option. The option list is read while the page is
// shown.
Item {
    id: oaf

    required property int page
    required property var model
    readonly property int marginHor: 2
    // Five columns unless the model says otherwise; a count below one
    // would leave no room to lay out.
    readonly property int columns: model.columns >= 1 ? model.columns : 5
    readonly property real widthCell: ((parent ? parent.width : width) - marginHor * (columns + 1)) / columns

    VOaf.Header {
        id: header

        anchors.top: parent.top
        width: parent.width
        model: oaf.model
        widthCell: oaf.widthCell
        marginHor: oaf.marginHor
    }

    VOaf.List {
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        model: oaf.model
        widthCell: oaf.widthCell
        marginHor: oaf.marginHor
    }

    C.PageAction {
        page: oaf.page
        model: oaf.model
    }
}
