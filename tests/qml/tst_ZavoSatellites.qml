import QtQuick
import QtTest
import Enums
import Kit
import communication.Model
import "content/Find.js" as Find
import "zavo/Fixture.js" as F
import "qrc:/main/Qml" as Main

// The Zavo satellites table (nine columns, sections by system, titles from
// the model) over the strict Zavo stand-in.
Harness {
    id: root

    Component {
        id: tableComponent
        Item {
            width: 900
            height: 600
        }
    }

    ListModel { id: noSystems }

    Component {
        id: pageComponent
        Main.Satellites {}
    }

    TestCase {
        id: test
        name: "ZavoSatellites"
        when: windowShown

        function init() {
            root.reset()
        }

        function satellite(system, id) {
            return { systemText: system, systemImage: "qrc:/assets/satellites/gps.svg", satID: id,
                     elevation: "45", azimuth: "120", snr1: "41", snr2: "38", snr3: "", snr4: "35", snr5: "30",
                     visibleStatus: true, systemVisible: true, systemColor: "red" }
        }

        function makeTable(zavo) {
            const holder = createTemporaryObject(tableComponent, root.contentItem)
            const table = createTemporaryObject(Qt.createComponent("qrc:/main/Qml/Zavo/Satellites/List.qml"),
                                                holder, { model: zavo.root.satellites })
            verify(table !== null)
            wait(50)
            return table
        }

        function shown(item, text) {
            return Find.all(item, o => o.text === text && o.visible && ("fontShift" in o))
        }

        function test_columns() {
            const zavo = F.build(StandIns, CommunicationModel)
            zavo.set("satellites.columns", 9)
            zavo.returns("satellites.title", "GPS")
            zavo.returns("satellites.freqAbbr", "L1")
            zavo.rows("satellites", [satellite("S1", "G05")])
            const table = makeTable(zavo)
            compare(table.widthCell, 100)
            const id = shown(table, "G05")[0]
            compare(id.width, 100)
            compare(id.mapToItem(table, 0, 0).x, 100)
            compare(shown(table, "45")[0].mapToItem(table, 0, 0).x, 200)
            compare(shown(table, "120")[0].mapToItem(table, 0, 0).x, 300)
            compare(shown(table, "41")[0].mapToItem(table, 0, 0).x, 400)
            compare(shown(table, "30")[0].mapToItem(table, 0, 0).x, 800)
            const icon = Find.item(table, o => ("sourceSize" in o) && o.source.toString().indexOf("gps") >= 0)
            const at = icon.mapToItem(id.parent, 0, 0)
            compare(at.x, 38)
            compare(at.y, 9)
            compare(icon.width, 24)
            compare(shown(table, "ID")[0].mapToItem(table, 0, 0).x, 100)
            compare(shown(table, "AZ")[0].mapToItem(table, 0, 0).x, 300)
            compare(shown(table, "L1").length, 5)
            compare(shown(table, "GPS")[0].font.pointSize, 11)
            // The width follows at once.
            table.parent.width = 450
            compare(id.width, 50)
            compare(id.mapToItem(table, 0, 0).x, 50)
            compare(zavo.violations, [])
        }

        function test_sections() {
            const zavo = F.build(StandIns, CommunicationModel)
            zavo.set("satellites.columns", 9)
            zavo.rows("satellites", [satellite("S1", "1"), satellite("S1", "2"), satellite("S2", "3"),
                                     satellite("S1", "4")])
            const table = makeTable(zavo)
            // Three headers: S1, S2 and S1 again, each asking for its own titles.
            const headers = Find.all(table, o => o.objectName === "title" && o.visible)
                .sort((a, b) => a.mapToItem(null, 0, 0).y - b.mapToItem(null, 0, 0).y)
            compare(headers.length, 3)
            const titles = zavo.calls.filter(c => c.startsWith("satellites.title"))
            verify(titles.indexOf("satellites.title(S1)") >= 0 && titles.indexOf("satellites.title(S2)") >= 0)
            compare(titles.filter(c => !/^satellites\.title\(S[12]\)$/.test(c)), [])
            const abbr = zavo.calls.filter(c => c.startsWith("satellites.freqAbbr"))
            for (const section of ["S1", "S2"]) {
                for (let i = 1; i <= 5; ++i)
                    verify(abbr.indexOf("satellites.freqAbbr(" + section + "," + i + ")") >= 0, section + i)
            }
            compare(abbr.filter(c => !/^satellites\.freqAbbr\(S[12],[1-5]\)$/.test(c)), [])
            // Nothing but reads.
            compare(zavo.calls.filter(c => !/^satellites\.(title|freqAbbr)\(/.test(c)), [])
            compare(zavo.violations, [])
        }

        function test_russian() {
            const zavo = F.build(StandIns, CommunicationModel)
            zavo.set("satellites.columns", 9)
            zavo.rows("satellites", [satellite("S1", "G05")])
            verify(Translations.load("ru"))
            const table = makeTable(zavo)
            for (const t of ["ID", "ВЗ", "АЗ"])
                compare(shown(table, t).length, 1, t)
        }

        // The satellites page of a Zavo receiver takes the Zavo table and
        // the Zavo model, and polls it while shown.
        function test_satellitesPage() {
            const zavo = F.build(StandIns, CommunicationModel)
            zavo.set("satellites.columns", 9)
            zavo.rows("satellites", [satellite("S1", "G05")])
            root.settingsModel.family = "zavo"
            root.settingsModel.satSystems = noSystems
            root.modelMainToolbar.lastActivePage = Enums.LastActivePage.Satellites
            root.mainModel.connectDevice()
            const page = createTemporaryObject(pageComponent, root.contentItem)
            verify(page !== null)
            wait(50)
            const table = Find.item(page, o => o.objectName === "table")
            compare(table.source.toString(), "qrc:/main/Qml/Zavo/Satellites/List.qml")
            verify(table.item.model === zavo.root.satellites)
            compare(shown(page, "G05").length, 1)
            compare(zavo.callCount("satellites.update"), 1)
            root.mainModel.disconnectDevice()
            compare(zavo.callCount("satellites.idle"), 1)
            compare(zavo.violations.filter(v => v !== "satellites.elevationMask"), [])
        }
    }
}
