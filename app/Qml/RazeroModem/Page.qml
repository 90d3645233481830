import QtQuick
import "../Components" as C

// A desktop page of the modem: it fills the page area within the default
// margin, shows while `page` is the active page, runs the modem model's
// paging for it and gives its panels a third of its width each.
Item {
    id: modemPage

    required property int page
    readonly property var modelRazeroModem: root.communicationModel.razeroModemModel
    readonly property real widthPanel: width / 3
    readonly property var margin: root.modelStyle.size.margin

    anchors.fill: parent
    anchors.margins: margin.def
    visible: root.settingsModel.mainToolbar.lastActivePage === page

    C.PageAction {
        page: modemPage.page
        model: modemPage.modelRazeroModem
    }
}
