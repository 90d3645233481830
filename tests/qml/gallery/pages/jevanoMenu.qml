import QtQuick
import Enums
import Kit

// The menu page of a Jevano receiver: the option table beside the language
// and program panels.
Harness {
    id: root
    width: 1001
    height: 500

    Loader {
        anchors.fill: parent
        Component.onCompleted: {
            const jevano = StandIns.build("jevano")
            jevano.set("oaf.columns", 5)
            jevano.set("oaf.sortedColumn", 0)
            jevano.returns("oaf.ascending", true)
            jevano.rows("oaf", [
                { name: "GPS L1/L2", current: "yes", purchased: "yes", leased: "", date: "" },
                { name: "GLONASS", current: "yes", purchased: "", leased: "yes", date: "2027-01-01" },
                { name: "RTK Rover", current: "", purchased: "", leased: "", date: "" }])
            jevano.set("oaf.selectedName", "GLONASS")
            root.communicationModel.jevanoModel = jevano.root
            root.settingsModel.family = "jevano"
            setSource("qrc:/main/Qml/Jevano/Menu.qml", { "page": Enums.LastActivePage.Menu })
        }
    }
}
