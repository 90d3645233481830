import QtQuick
import QtQuick.Controls
import QtTest
import Enums
import settings.Model
import main.Model
import communication.Model
import Kit
import "qrc:/main/Qml/TerminalMode/Terminal" as TT
import "qrc:/main/Qml/TerminalMode/Terminal/Tools" as TTools
import "qrc:/main/Qml/TerminalMode/Nmea" as TNmea
import "qrc:/main/Qml/TerminalMode" as TM
import "content/Fit.js" as Fit
import "content/Shrink.js" as Shrink

// The side panels of the terminal-mode Terminal page, the NMEA measurement
// twins and the mode's Tools page over the strict stand-in of the
// terminal-mode model; the scatter plot's stop and clear on the real
// scatter-plot model.
Harness {
    id: root

    ScatterPlotFeed { id: feed }

    // The scatter-plot side panel's model with the real tool model as its
    // origin.
    QtObject {
        id: realScatterPlot
        property bool active: true
        readonly property var origin: feed.model
    }

    // The real tool model's operations in the order they came.
    property var originCalls: []
    Connections {
        target: feed.model
        function onStop() { root.originCalls.push("stop") }
        function onClear() { root.originCalls.push("clear") }
    }

    Component {
        id: realScatterComponent
        TT.ScatterPlot {
            width: 400
            height: 700
            model: realScatterPlot
        }
    }

    Component {
        id: modemComponent
        TTools.RazeroModem {
            width: 400
            model: root.modelTerminalMode.terminal.tools.razeroModem
        }
    }

    Component {
        id: sectionComponent
        TTools.Nmea {
            width: 400
            page: Enums.LastActivePage.Terminal
            model: root.modelTerminalMode.terminal.tools.nmea
        }
    }

    Component {
        id: measComponent
        TNmea.Meas {
            width: 400
            page: Enums.LastActivePage.Tools
            model: root.modelTerminalMode.meas
        }
    }

    Component {
        id: toolsPageComponent
        Item {
            width: 1201
            height: 500
            TM.Tools {}
        }
    }

    TestCase {
        id: test
        name: "TerminalModePanels"
        when: windowShown

        property var model: null

        function init() {
            root.reset()
            root.originCalls = []
            realScatterPlot.active = true
            model = StandIns.build("terminalMode")
            CommunicationModel.terminalModeModel = model.root
        }

        function find(item, predicate) {
            if (predicate(item))
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = find(item.children[i], predicate)
                if (found)
                    return found
            }
            return null
        }

        function byText(item, text) { return find(item, (i) => i.text === text && i.visible) }
        function stackOf(item) { return find(item, (i) => i.depth !== undefined && i.initialItem !== undefined) }

        function make(component) {
            const object = createTemporaryObject(component, root.contentItem)
            verify(object)
            return object
        }

        // The frame: shown by its model's `active`, a title 10 below the
        // top, the tool view from 45 down, 4 in from the sides.
        function test_scatterPlotFrame() {
            realScatterPlot.active = false
            const panel = make(realScatterComponent)
            verify(!panel.visible)
            realScatterPlot.active = true
            verify(panel.visible)
            compare(panel.radius, 4)
            compare(panel.border.width, 1)
            verify(panel.clip)
            const title = find(panel, (i) => i.name === "Scatter Plot")
            verify(title)
            compare(title.y, 10)
            compare(title.height, 35)
            compare(title.x, 4)
            compare(title.width, 392)
            const content = find(panel, (i) => i.model === feed.model)
            verify(content)
            compare(content.y, 45)
            compare(content.x, 4)
            compare(content.width, 392)
            compare(content.y + content.height, panel.height)
            realScatterPlot.active = false
            verify(!panel.visible)
            compare(root.originCalls, [], "hiding stops nothing")
        }

        // Going while the scatter plot runs: stopped, then cleared, once
        // (the tool view inside checks the same and finds it stopped).
        function test_scatterPlotGoesWhileActive() {
            const panel = make(realScatterComponent)
            feed.model.start()
            verify(feed.model.active)
            panel.destroy()
            wait(0)
            compare(root.originCalls, ["stop", "clear"])
            verify(!feed.model.active)
        }

        function test_scatterPlotGoesWhileInactive() {
            const real = make(realScatterComponent)
            real.destroy()
            wait(0)
            compare(root.originCalls, [])
        }

        // 50.4 + 2 + 60 + 15 + 50; four buttons 95 wide, 4 apart; each
        // sends its text exactly, whether or not a device is connected.
        function test_modemSection() {
            const section = make(modemComponent)
            fuzzyCompare(section.height, 177.4, 0.001)
            const upload = byText(section, "Upload")
            verify(upload)
            compare(upload.width, 200)
            compare(upload.x, 100)
            fuzzyCompare(upload.y, 52.4, 0.001)
            const captions = ["+++", "restart", "p", "run"]
            const texts = ["+++", "ost,mdm,par:cfg,restart\r\n", "p", "run\r\n"]
            for (let i = 0; i < 4; ++i) {
                const button = byText(section, captions[i])
                verify(button, captions[i])
                compare(button.width, 95)
                compare(button.height, 50)
                compare(button.mapToItem(section, 0, 0).x, 4 + 99 * i)
                mouseClick(button)
            }
            compare(MainModel.sent, texts)
            compare(MainModel.sent.map((t) => t.length), [3, 25, 1, 5])
            compare(model.calls, [])
        }

        // The section mirrors its state into the model; it follows the model
        // until the user first toggles it.
        function test_modemExpanded() {
            const section = make(modemComponent)
            verify(!section.expanded)
            model.set("terminal.tools.razeroModem.expanded", true)
            verify(section.expanded, "follows the model before a toggle")
            section.expanded = false
            compare(model.calls, ["terminal.tools.razeroModem.expanded=false"])
            section.expanded = true
            compare(model.calls, ["terminal.tools.razeroModem.expanded=false", "terminal.tools.razeroModem.expanded=true"])
            model.set("terminal.tools.razeroModem.expanded", false)
            verify(section.expanded, "no longer follows after a toggle")
        }

        function fillMeas(prefix) {
            const rows = [["position.lat", "Latitude", "55°45'04.32000\"N"], ["position.lon", "Longitude", "37°37'04.32000\"E"],
                          ["position.height", "Height", "151.2"], ["position.solution", "Solution", "Fix"],
                          ["rms.rms", "RMS", "0.012"], ["dop.pdop", "PDOP", "1.4"], ["dop.hdop", "HDOP", "0.8"],
                          ["dop.sats", "Satellites", "0"], ["position.age", "Age", "1.0"], ["position.refId", "Ref. ID", "0012"],
                          ["velocity.azimuth", "Azimuth", "87.5"], ["velocity.velocity", "Velocity", "0.03"],
                          ["clock.time", "Time", "12:00:01"], ["clock.date", "Date", "12.12.2026"]]
            for (const row of rows) {
                model.set(prefix + row[0] + ".name", row[1])
                model.set(prefix + row[0] + ".value", row[2])
            }
            return rows
        }

        // Both twins: the subtitle and fourteen rows, 15 cells high; the
        // value column's share per row; values as the model gives them.
        function test_rows_data() {
            return [
                { tag: "section", component: sectionComponent, prefix: "terminal.tools.nmea.meas." },
                { tag: "page panel", component: measComponent, prefix: "meas." },
            ]
        }

        function test_rows(data) {
            const rows = fillMeas(data.prefix)
            const view = make(data.component)
            compare(view.height, 630)
            const subtitle = byText(view, "GGA, GSA, GST, VTG, ZDA")
            verify(subtitle)
            compare(subtitle.height, 42)
            compare(subtitle.font.pointSize, 11)
            const shares = [0.6, 0.6, 0.5, 0.5, 0.5, 0.5, 0.5, 0.2, 0.3, 0.5, 0.5, 0.5, 0.5, 0.5]
            let y = 42
            for (let i = 0; i < rows.length; ++i) {
                const row = find(view, (item) => item.param !== undefined && item.param.name === rows[i][1])
                verify(row, rows[i][1])
                compare(row.mapToItem(view, 0, 0).y, y)
                compare(row.height, 42)
                compare(row.width, 400)
                fuzzyCompare(row.widthValue, 400 * shares[i], 0.001)
                verify(byText(row, rows[i][2]), rows[i][2])
                y += 42
            }
            compare(model.violations, [])
        }

        // The section in the tools panel of the least window (176 px wide),
        // with the model's names and values of real length in either
        // language: every name at least a blank from its value, never
        // reading as one with it ("Долгота37°30'34.068\" В").
        function test_namesApartFromValues_data() {
            return [{ tag: "en", language: "en", north: "N", east: "E" },
                    { tag: "ru", language: "ru", north: "С", east: "В" }]
        }

        function test_namesApartFromValues(data) {
            if (data.language === "ru")
                verify(Translations.load("ru"))
            const prefix = "terminal.tools.nmea.meas."
            const rows = [["position.lat", "Latitude", "55°45'04.321\" " + data.north],
                          ["position.lon", "Longitude", "37°30'34.068\" " + data.east],
                          ["position.height", "Height, m", "151.234"], ["position.solution", "Solution", "Float"],
                          ["rms.rms", "RMS horizontal / vertical, m", "0.012 / 0.025"], ["dop.pdop", "PDOP", "1.4"],
                          ["dop.hdop", "HDOP", "0.8"], ["dop.sats", "Satellites in solution", "24"],
                          ["position.age", "Age of differential corrections, s", "1.0"],
                          ["position.refId", "Reference station ID", "0012"], ["velocity.azimuth", "Azimuth, %1", "87.5"],
                          ["velocity.velocity", "Velocity, km/h", "0.03"], ["clock.time", "Time (UTC)", "12:00:01.00"],
                          ["clock.date", "Date (UTC)", "12.12.2026"]]
            for (const row of rows) {
                model.set(prefix + row[0] + ".name", qsTranslate("QObject", row[1]).replace("%1", "\u00b0"))
                model.set(prefix + row[0] + ".value", row[2])
            }
            const view = make(sectionComponent)
            view.width = 176
            waitForRendering(view)
            Shrink.shot(test, view, "terminal mode measurements " + data.tag)
            const blank = Qt.createQmlObject("import QtQuick; TextMetrics { text: \" \" }", view)
            const faults = []
            for (const row of rows) {
                const line = find(view, (item) => item.param !== undefined && item.param.value === row[2])
                verify(line, row[2])
                blank.font = line.children[1].font
                const name = Shrink.box(line.children[0], line, Fit)
                const value = Shrink.box(line.children[1], line, Fit)
                if (value.x - (name.x + name.w) < blank.advanceWidth)
                    faults.push(line.param.name + " " + (value.x - name.x - name.w).toFixed(1) + " px from " + row[2])
            }
            compare(faults, [])
            compare(model.violations, [])
        }

        // The section pages its own object while expanded and clears it,
        // not its measurements, when it goes.
        function test_sectionPaging() {
            SettingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Terminal
            const view = make(sectionComponent)
            MainModel.connectDevice()
            compare(model.calls, [])
            view.expanded = true
            compare(model.calls, ["terminal.tools.nmea.expanded=true", "terminal.tools.nmea.update"])
            MainModel.disconnectDevice()
            view.destroy()
            wait(0)
            compare(model.calls, ["terminal.tools.nmea.expanded=true", "terminal.tools.nmea.update",
                                  "terminal.tools.nmea.idle", "terminal.tools.nmea.clear"])

            // Made again, it starts open and, connected on its page, updates.
            model.clearCalls()
            MainModel.connectDevice()
            make(sectionComponent)
            compare(model.calls, ["terminal.tools.nmea.update"])
        }

        // The page panel: paging by its page, names again after a language
        // switch, cleared when it goes.
        function test_measPaging() {
            const view = make(measComponent)
            MainModel.connectDevice()
            compare(model.calls, [])
            SettingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Tools
            compare(model.calls, ["meas.update"])
            SettingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Terminal
            compare(model.calls, ["meas.update", "meas.idle"])
            model.clearCalls()
            MainModel.appLanguageChanged()
            compare(model.calls, ["meas.retranslate"])
            MainModel.disconnectDevice()
            view.destroy()
            wait(0)
            compare(model.calls, ["meas.retranslate", "meas.idle", "meas.clear"])
        }

        // The Tools page: the "Nmea" block in the first third, shown only on
        // the Tools page.
        function test_toolsPage() {
            fillMeas("meas.")
            const holder = make(toolsPageComponent)
            const page = holder.children[0]
            verify(!page.visible)
            SettingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Tools
            verify(page.visible)
            compare(page.width, 1199)
            const block = find(page, (i) => i.name === "Nmea" && i.source !== undefined)
            verify(block)
            compare(block.width, (1199 - 8) / 3)
            compare(block.x, 0)
            compare(block.y, 1)
            compare(block.height, page.height - 2)
            tryVerify(() => byText(block, "55°45'04.32000\"N"))
            compare(model.violations, [])
        }

        function test_russian() {
            Translations.load("ru")
            const scatter = make(realScatterComponent)
            verify(find(scatter, (i) => i.name === "Диаграмма рассеивания"))
            const modem = make(modemComponent)
            verify(byText(modem, "Прошивка"))
        }
    }
}
