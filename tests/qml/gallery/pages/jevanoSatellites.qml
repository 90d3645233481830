import QtQuick
import Enums
import Kit

// The satellite table of a Jevano receiver: two systems, one satellite not
// seen.
Harness {
    id: root
    width: 1100
    height: 400

    function row(system, id, visible, status) {
        return { systemText: system, systemImage: "", visibleStatus: visible, satID: id, elevation: "45",
                 azimuth: "180", status: status, sn1: "41", sn2: "42", sn3: "", sn4: "44", sn5: "", sn6: "",
                 systemVisible: true, systemColor: "black" }
    }

    Loader {
        anchors.fill: parent
        Component.onCompleted: {
            const jevano = StandIns.build("jevano")
            jevano.set("satellites.columns", 11)
            jevano.returns("satellites.title", "GPS")
            jevano.returns("satellites.freqAbbr", "L1C")
            jevano.rows("satellites", [root.row("GPS", "G01", true, "T"), root.row("GPS", "G07", false, "S"),
                                       root.row("GLO", "R03", true, "T")])
            root.communicationModel.jevanoModel = jevano.root
            setSource("qrc:/main/Qml/Jevano/Satellites/List.qml", { "model": jevano.root.satellites })
        }
    }
}
