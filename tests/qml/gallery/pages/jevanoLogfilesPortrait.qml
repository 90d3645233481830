import QtQuick
import Enums
import Kit

// The portrait log-files page of a Jevano receiver over the stand-in of its model:
// stored files, two recording slots while recording runs, the AFRM settings
// and the current records.
Harness {
    id: root
    width: 480
    height: 800

    Loader {
        anchors.fill: parent
        Component.onCompleted: {
            const jevano = StandIns.build("jevano")
            jevano.rows("logfile.list.files", [
                { name: "LOG0715A", size: "12.40 MB", date: "2026-07-15 10:02" },
                { name: "LOG0715B", size: "3.10 MB", date: "2026-07-15 12:40" },
                { name: "LOG0716A", size: "820.00 kB", date: "2026-07-16 08:11" }])
            jevano.set("logfile.list.files.selectedName", "LOG0715B")
            jevano.set("logfile.list.files.sortedColumn", 2)
            jevano.returns("logfile.list.files.ascending", true)
            jevano.set("logfile.file.requestData.files.values", ["a", "b"])
            jevano.fill("logfile.file.dynamicData", 2)
            for (const i of [0, 1]) {
                const slot = "logfile.file.dynamicData[" + i + "]."
                jevano.set(slot + "defaultData.prefix.name", "Prefix")
                jevano.set(slot + "defaultData.prefix.value", i ? "ROV" : "LOG")
                jevano.set(slot + "defaultData.recordPeriod.name", "Record period, s")
                jevano.set(slot + "defaultData.recordPeriod.value", "1")
                jevano.set(slot + "defaultData.recordAvailable.value", i === 0)
                jevano.set(slot + "statusData.currentName.value", "LOG0716B")
                jevano.set(slot + "statusData.currentSize.value", 1536000)
            }
            jevano.set("logfile.file.afrmData.period.name", "Period, s")
            jevano.set("logfile.file.afrmData.period.value", "3600")
            jevano.set("logfile.file.afrmData.count.name", "Count")
            jevano.set("logfile.file.afrmData.count.value", "24")
            jevano.set("logfile.file.afrmData.countRemains.name", "Count remains")
            jevano.set("logfile.file.afrmData.countRemains.value", "23")
            jevano.set("logfile.file.afrmData.mode.value", true)
            jevano.rows("logfile.slots_", [{ slot: "A", file: "LOG0716B", size: "1.46 MB", active: true },
                                           { slot: "B", file: "", size: "", active: false }])
            jevano.set("logfile.memory.free.value", "734003200")
            jevano.set("logfile.memory.available.value", "1073741824")
            root.communicationModel.jevanoModel = jevano.root
            root.settingsModel.family = "jevano"
            root.settingsModel.pages.logfiles = 1
            root.settingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Files
            setSource("qrc:/main/Qml/Android/Jevano/Logfiles.qml", { "page": Enums.LastActivePage.Files })
            root.mainModel.connectDevice()
        }
    }
}
