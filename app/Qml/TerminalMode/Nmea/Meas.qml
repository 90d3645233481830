import QtQuick
import "../../Components" as C
import "." as Nmea

// The NMEA solution of the terminal mode as a page panel: the model is
// paged with the page that holds the panel, asked for its names again after
// a language switch and cleared when the panel goes.
Item {
    id: control

    required property int page
    required property var model

    width: parent ? parent.width : 0
    height: childrenRect.height

    Component.onDestruction: control.model.clear()

    Nmea.Rows {
        width: control.width
        meas: control.model
    }

    C.PageAction {
        model: control.model
        page: control.page
    }

    Connections {
        target: mainModel

        function onAppLanguageChanged() {
            control.model.retranslate()
        }
    }
}
