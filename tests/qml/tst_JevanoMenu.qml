import QtQuick
import QtTest
import Enums
import settings.Model
import communication.Model
import main.Model
import Kit
import "content/Find.js" as Find
import "qrc:/main/Qml/Jevano" as VJevano
import "qrc:/main/Qml" as V

// The Jevano menu page with its option table, the Jevano satellite table
// and the receiver information panel, over the strict stand-in of the
// Jevano model.
Harness {
    id: root

    Component {
        id: menuComponent
        VJevano.Menu {
            page: Enums.LastActivePage.Menu
        }
    }

    Component {
        id: oafComponent
        Item {
            property alias oaf: loader.item
            width: 612
            height: 400
            Loader {
                id: loader
                anchors.fill: parent
                Component.onCompleted: setSource("qrc:/main/Qml/Jevano/Menu/Oaf.qml",
                                                 { "page": Enums.LastActivePage.Menu,
                                                   "model": CommunicationModel.jevanoModel.oaf })
            }
        }
    }

    Component {
        id: satellitesComponent
        Item {
            property alias list: loader.item
            width: 1100
            height: 600
            Loader {
                id: loader
                anchors.fill: parent
                Component.onCompleted: setSource("qrc:/main/Qml/Jevano/Satellites/List.qml",
                                                 { "model": CommunicationModel.jevanoModel.satellites })
            }
        }
    }

    Component {
        id: satellitesPageComponent
        V.Satellites {}
    }

    Component {
        id: infoComponent
        VJevano.ReceiverInfo {
            width: 500
            model: CommunicationModel.jevanoModel.info
        }
    }

    TestCase {
        name: "JevanoMenu"
        when: windowShown

        property var jevano: null

        function init() {
            root.reset()
            jevano = StandIns.build("jevano")
            CommunicationModel.jevanoModel = jevano.root
            SettingsModel.family = "jevano"
            jevano.set("oaf.columns", 5)
            jevano.set("oaf.sortedColumn", -1)
            jevano.rows("oaf", [
                { name: "GPS", current: "yes", purchased: "yes", leased: "", date: "" },
                { name: "GLO", current: "yes", purchased: "", leased: "yes", date: "2027-01-01" },
                { name: "GPS", current: "", purchased: "", leased: "", date: "" }
            ])
            jevano.set("oaf.selectedName", "GLO")
        }

        function openOaf() {
            const holder = createTemporaryObject(oafComponent, root.contentItem)
            tryVerify(() => holder.oaf !== null)
            waitForRendering(holder)
            return holder.oaf
        }

        function headerCells(oaf) {
            return Find.all(oaf, o => ("index" in o) && o.model === jevano.root.oaf && ("horizontalAlignment" in o))
        }

        function rowList(oaf) {
            return Find.item(oaf, o => ("colorEmpty" in o))
        }

        function rowCells(row) {
            return Find.all(row, o => ("selected" in o) && ("fontShift" in o)).sort((a, b) => a.x - b.x)
        }

        // Three columns of (W - 8) / 3: the option panel, then the menu block.
        function test_menuLayout() {
            const menu = createTemporaryObject(menuComponent, root.contentItem)
            menu.width = 908
            menu.height = 500
            const oaf = Find.item(menu, o => o.objectName === "oaf")
            const block = Find.item(menu, o => o.objectName === "block")
            compare(oaf.x, 0)
            compare(oaf.width, 300)
            compare(block.x, 304)
            compare(block.width, 600)
            compare(oaf.name, "Option Authorization File")
            compare(jevano.violations, [])
        }

        // Five cells of (w - 12) / 5 from x 2, 2 apart, in the header and in
        // every row; a column count below one is taken as five.
        function test_cells_data() {
            return [{ tag: "five columns", columns: 5 }, { tag: "no columns", columns: 0 },
                    { tag: "negative", columns: -1 }]
        }
        function test_cells(data) {
            jevano.set("oaf.columns", data.columns)
            const oaf = openOaf()
            compare(oaf.widthCell, 120)
            const cells = headerCells(oaf).sort((a, b) => a.x - b.x)
            compare(cells.map(c => c.text), ["Name", "Current", "Purchased", "Leased", "Date"])
            compare(cells.map(c => c.x), [2, 124, 246, 368, 490])
            compare(cells[4].x + cells[4].width, 610)
            const list = rowList(oaf)
            tryCompare(list, "count", 3)
            const row = rowCells(list.itemAtIndex(0))
            compare(row.map(c => c.x), [2, 124, 246, 368, 490])
            compare(row.map(c => c.width), [120, 120, 120, 120, 120])
            compare(row.map(c => c.text), ["GPS", "yes", "yes", "", ""])
            compare(list.itemAtIndex(0).height, 42)
        }

        // A left click sorts by the cell's column, a right click by -1.
        function test_sorting() {
            const oaf = openOaf()
            const cells = headerCells(oaf).sort((a, b) => a.x - b.x)
            jevano.clearCalls()
            mouseClick(cells[2])
            for (const cell of cells)
                mouseClick(cell, cell.width / 2, cell.height / 2, Qt.RightButton)
            compare(jevano.calls.filter(c => c.startsWith("oaf.sortColumn")),
                    ["oaf.sortColumn(2)", "oaf.sortColumn(-1)", "oaf.sortColumn(-1)", "oaf.sortColumn(-1)",
                     "oaf.sortColumn(-1)", "oaf.sortColumn(-1)"])
        }

        // The selection follows the model's name: rows of the same name are
        // selected together; a click writes the row's name.
        function test_selection() {
            const oaf = openOaf()
            const list = rowList(oaf)
            tryCompare(list, "count", 3)
            const selected = () => [0, 1, 2].map(i => rowCells(list.itemAtIndex(i))[0].selected)
            compare(selected(), [false, true, false])
            jevano.set("oaf.selectedName", "GPS")
            compare(selected(), [true, false, true])
            jevano.clearCalls()
            mouseClick(list.itemAtIndex(1))
            compare(jevano.calls, ["oaf.selectedName=GLO"])
            jevano.set("oaf.selectedName", "none")
            compare(selected(), [false, false, false])
        }

        // The option list is read while the menu page is shown and a device
        // connected.
        function test_paging() {
            SettingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Menu
            openOaf()
            compare(jevano.calls.filter(c => c === "oaf.update"), [])
            MainModel.connectDevice()
            compare(jevano.calls.filter(c => c === "oaf.update"), ["oaf.update"])
            jevano.clearCalls()
            SettingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Terminal
            compare(jevano.calls, ["oaf.idle"])
        }

        function test_russian() {
            Translations.load("ru")
            const menu = createTemporaryObject(menuComponent, root.contentItem)
            menu.width = 908
            menu.height = 500
            compare(Find.item(menu, o => o.objectName === "oaf").name, "Опции приемника")
            const oaf = openOaf()
            compare(headerCells(oaf).sort((a, b) => a.x - b.x).map(c => c.text),
                    ["Имя", "Текущая", "Покупка", "Аренда", "Дата"])
        }

        // Satellite table: eleven columns of width / 11, sections by system,
        // faded rows and the status message.
        function satellites(rows) {
            jevano.set("satellites.columns", 11)
            jevano.returns("satellites.title", "System")
            jevano.returns("satellites.freqAbbr", "L1")
            jevano.returns("satellites.statusDesc", "tracked")
            jevano.rows("satellites", rows)
            const holder = createTemporaryObject(satellitesComponent, root.contentItem)
            tryVerify(() => holder.list !== null)
            waitForRendering(holder)
            return holder.list
        }

        function row(system, id, visible, status) {
            return { systemText: system, systemImage: "", visibleStatus: visible, satID: id, elevation: "45",
                     azimuth: "180", status: status, sn1: "41", sn2: "42", sn3: "43", sn4: "44", sn5: "45",
                     sn6: "46", systemVisible: true, systemColor: "black" }
        }

        function test_satelliteColumns() {
            const list = satellites([row("S1", "1", true, "T"), row("S1", "2", false, "")])
            tryVerify(() => list.itemAtIndex(1) !== null)
            const first = list.itemAtIndex(0)
            const cells = Find.all(first, o => ("fontShift" in o) && o.text !== undefined).sort((a, b) => a.x - b.x)
            compare(cells.map(c => c.x), [100, 200, 300, 400, 500, 600, 700, 800, 900, 1000])
            compare(cells.map(c => c.text), ["1", "45", "180", "T", "41", "42", "43", "44", "45", "46"])
            const icon = Find.item(first, o => o.source !== undefined && ("sourceSize" in o))
            compare(icon.mapToItem(first, 0, 0).x, 38)
            compare(icon.mapToItem(first, 0, 0).y, 9)
            compare(first.opacity, 1)
            compare(list.itemAtIndex(1).opacity, 0.3)
            const headers = Find.all(list.contentItem, o => ("sn" in o))
            compare(headers.length, 1)
            compare(headers[0].opacity, 1)
            const titles = Find.all(headers[0], o => ("toolTipHeader" in o)).sort((a, b) => a.x - b.x)
            compare(titles.map(t => t.text), ["System", "ID", "EL", "AZ", "ST", "L1", "L1", "L1", "L1", "L1", "L1"])
            compare(titles.map(t => t.x), [0, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000])
            const asked = jevano.calls.filter(c => c.startsWith("satellites.freqAbbr"))
            compare(Array.from(new Set(asked)).sort(), [1, 2, 3, 4, 5, 6].map(i => "satellites.freqAbbr(S1," + i + ")"))

            // A click on a status, faded or not, explains it.
            const status = (i) => Find.item(list.itemAtIndex(i), o => o.objectName === "status")
            mouseClick(status(0))
            mouseClick(status(1))
            compare(MainModel.messages, ["T: tracked", ": tracked"])
            compare(jevano.calls.filter(c => c.startsWith("satellites.statusDesc")),
                    ["satellites.statusDesc(T)", "satellites.statusDesc()"])
        }

        function test_satelliteSections() {
            const list = satellites([row("S1", "1", true, ""), row("S1", "2", true, ""),
                                     row("S2", "3", true, ""), row("S1", "4", true, "")])
            tryVerify(() => list.itemAtIndex(3) !== null)
            const headers = Find.all(list.contentItem, o => ("sn" in o) && o.visible).sort((a, b) => a.y - b.y)
            compare(headers.length, 3)
            compare(headers.map(h => h.y), [0, 3 * 42, 5 * 42].map((y, i) => y + (i === 0 ? 0 : 0)).map((y, i) => headers[0].y + [0, 3, 5][i] * 42))
            const asked = jevano.calls.filter(c => c.startsWith("satellites.title"))
            compare(Array.from(new Set(asked)).sort(), ["satellites.title(S1)", "satellites.title(S2)"])
        }

        function test_satelliteTitlesRussian() {
            Translations.load("ru")
            const list = satellites([row("S1", "1", true, "")])
            tryVerify(() => list.itemAtIndex(0) !== null)
            const header = Find.all(list.contentItem, o => ("sn" in o))[0]
            const titles = Find.all(header, o => ("toolTipHeader" in o)).sort((a, b) => a.x - b.x)
            compare(titles.slice(1, 5).map(t => t.text), ["ID", "ВЗ", "АЗ", "СТ"])
        }

        // The satellites page shows the Jevano table for a Jevano receiver.
        function test_satellitesPage() {
            jevano.set("satellites.columns", 11)
            SettingsModel.satSystems = []
            const page = createTemporaryObject(satellitesPageComponent, root.contentItem)
            const table = Find.item(page, o => o.objectName === "table")
            compare(String(table.source), "qrc:/main/Qml/Jevano/Satellites/List.qml")
            verify(table.item.model === jevano.root.satellites)
            SettingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Satellites
            MainModel.connectDevice()
            compare(jevano.calls.filter(c => c === "satellites.update"), ["satellites.update"])
        }

        // Seventeen rows of one cell height, each showing its parameter.
        function test_information() {
            const paths = ["main.curTerm", "main.id", "main.sn", "main.model", "main.vendor", "version.board",
                           "main.igs", "main.ram", "version.boot", "version.frw", "version.hrw",
                           "version.modem.hrw", "version.modem.type", "version.power", "temperature.rcv",
                           "temperature.comm", "main.upTime"]
            for (let i = 0; i < paths.length; ++i) {
                jevano.set("info." + paths[i] + ".name", "n" + i)
                jevano.set("info." + paths[i] + ".value", i === 5 ? "" : "v" + i)
            }
            const info = createTemporaryObject(infoComponent, root.contentItem)
            compare(info.height, 714)
            const rows = Find.all(info, o => ("param" in o) && ("widthValue" in o)).sort((a, b) => a.y - b.y)
            compare(rows.length, 17)
            for (let i = 0; i < rows.length; ++i) {
                compare(rows[i].y, 42 * i)
                verify(rows[i].param === jevano.at("info." + paths[i]), paths[i])
                const widthValue = i === 1 ? 400 : (i === 14 || i === 15) ? 100 : 250
                compare(rows[i].widthValue, widthValue, paths[i])
            }
            const texts = Find.all(info, o => ("fontShift" in o) && o.text !== undefined).map(t => t.text)
            verify(texts.indexOf("n16") >= 0 && texts.indexOf("v16") >= 0)
            jevano.set("info.main.upTime.value", "1 h")
            verify(Find.all(info, o => o.text === "1 h").length === 1)
            compare(jevano.calls, [])
            compare(jevano.violations, [])
        }
    }
}
