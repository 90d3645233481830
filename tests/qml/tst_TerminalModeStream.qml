import QtQuick
import QtTest
import Enums
import Kit
import "qrc:/main/Qml/TerminalMode/Terminal/Tools" as TTools
import "qrc:/main/Qml/TerminalMode/Nmea" as TNmea

// The NMEA views of the terminal mode over its own models and a device on
// 127.0.0.1 that streams sentences: the measurements show what it sends,
// the satellite table lists the satellites of its GSV group.
Harness {
    id: root

    NmeaPeer { id: peer }

    Item {
        id: holder
        width: 500
        height: 700
    }

    Component {
        id: sectionComponent
        TTools.Nmea {
            width: 400
            page: Enums.LastActivePage.Terminal
            model: peer.nmea
        }
    }

    Component {
        id: measComponent
        TNmea.Meas {
            width: 400
            page: Enums.LastActivePage.Tools
            model: peer.meas
        }
    }

    TestCase {
        name: "TerminalModeStream"
        when: windowShown

        function init() {
            root.reset()
            verify(peer.open(), "the connection is in the terminal mode")
            root.mainModel.connectDevice()
        }

        function cleanup() {
            peer.close()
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

        function row(view, param) { return find(view, (i) => i.param === param) }
        function shown(view, param) {
            const r = row(view, param)
            return r ? r.children.map((t) => t.text).join("|") : ""
        }

        // The streamed fix reaches the rows of both twins.
        function test_measurements_data() {
            return [
                { tag: "section", component: sectionComponent, page: Enums.LastActivePage.Terminal, expand: true },
                { tag: "page panel", component: measComponent, page: Enums.LastActivePage.Tools, expand: false },
            ]
        }

        function test_measurements(data) {
            root.settingsModel.mainToolbar.lastActivePage = data.page
            const view = createTemporaryObject(data.component, holder)
            if (data.expand)
                view.expanded = true
            const meas = data.expand ? peer.nmea.meas : peer.meas
            // An epoch ends with the next one's GGA: the device streams.
            for (let i = 0; i < 30 && meas.position.lat.value === ""; ++i) {
                peer.sentence("GPGGA,092750.000,5321.6802,N,00630.3372,W,4,12,0.63,61.7,M,55.2,M,1.0,0001")
                wait(100)
            }
            const lat = row(view, meas.position.lat)
            verify(lat)
            verify(lat.children[1].text === meas.position.lat.value)
            compare(lat.children[1].text, "53°21'40.812\" N")
            compare(lat.children[0].text, meas.position.lat.name)
            compare(row(view, meas.position.solution).children[1].text, "Fix")
            compare(peer.received(), "", "the device hears nothing")
        }

        // A GSV group lists its satellites, one section for the system.
        function test_satellites() {
            const component = Qt.createComponent("qrc:/main/Qml/TerminalMode/Nmea/Satellites/List.qml")
            compare(component.status, Component.Ready, component.errorString())
            const list = createTemporaryObject(component, holder, { model: peer.satellites })
            peer.sentence("GPGSV,1,1,03,05,45,120,41,12,10,300,,29,70,015,38")
            tryCompare(list, "count", 3, 3000)
            waitForRendering(list)
            const texts = []
            const walk = (item) => {
                if (item.satID !== undefined && item.visible)
                    texts.push(item.satID + ":" + item.snr + ":" + item.opacity)
                for (let i = 0; i < item.children.length; ++i)
                    walk(item.children[i])
            }
            walk(list.contentItem)
            texts.sort()
            verify(texts.length === 3, texts.join(" "))
            verify(texts.some((t) => t.endsWith(":0.3")), "the satellite without a signal is faded: " + texts.join(" "))
            compare(peer.received(), "")
        }

        // The section titles over the rows of each system, over five groups
        // in which the device reports other systems: the table reuses its
        // headers for other systems.
        function test_sectionTitlesFollowTheRows() {
            const groups = [
                ["GPGSV,1,1,02,05,45,120,41,12,10,300,30", "GLGSV,1,1,01,65,35,290,38", "GAGSV,1,1,01,11,20,100,35"],
                ["GPGSV,1,1,00", "GAGSV,1,1,02,11,20,100,35,12,25,110,36", "GBGSV,1,1,01,21,50,40,40"],
                ["GLGSV,1,1,00", "GAGSV,1,1,00", "GPGSV,1,1,01,07,60,20,44", "GQGSV,1,1,01,195,30,150,33"],
                ["GBGSV,1,1,00", "GQGSV,1,1,00", "GLGSV,1,1,02,70,15,10,31,71,25,60,32", "GIGSV,1,1,01,03,40,250,39"],
                ["GPGSV,1,1,00", "GIGSV,1,1,00", "GLGSV,1,1,00", "GAGSV,1,1,01,30,50,50,45", "GBGSV,1,1,02,22,10,10,30,23,12,12,31"],
            ]
            const counts = [4, 4, 3, 4, 3]
            const component = Qt.createComponent("qrc:/main/Qml/TerminalMode/Nmea/Satellites/List.qml")
            compare(component.status, Component.Ready, component.errorString())
            const list = createTemporaryObject(component, holder, { model: peer.satellites })
            const walk = (item, predicate, found) => {
                if (predicate(item))
                    found.push(item)
                for (let i = 0; i < item.children.length; ++i)
                    walk(item.children[i], predicate, found)
                return found
            }
            const yIn = item => item.mapToItem(list.contentItem, 0, 0).y
            // The system of a row, from its icon.
            const systemOf = row => String(row.systemImage).replace(/^.*\//, "").replace(".svg", "")
            for (let g = 0; g < groups.length; ++g) {
                for (const sentence of groups[g])
                    peer.sentence(sentence)
                tryCompare(list, "count", counts[g], 3000)
                list.forceLayout()
                waitForRendering(list)
                const titles = walk(list.contentItem, i => i.objectName === "title" && i.visible, [])
                                   .sort((a, b) => yIn(a) - yIn(b))
                // The rows of the last set go as the event loop turns.
                const shownRows = () => walk(list.contentItem, i => i.satID !== undefined && i.visible, [])
                tryVerify(() => shownRows().length === counts[g], 3000, "group " + (g + 1) + ": " + shownRows().length + " rows")
                const rows = shownRows()
                for (const row of rows) {
                    const above = titles.filter(t => yIn(t) < yIn(row)).pop()
                    verify(above, "group " + (g + 1) + ": a title over " + row.satID)
                    compare(above.text.split(" ")[0].toLowerCase(), systemOf(row),
                            "group " + (g + 1) + ": the title over satellite " + row.satID)
                }
            }
            compare(peer.received(), "")
        }

        // In the mode the satellites page, desktop and portrait, shows the
        // satellites of the streamed GSV group: the NMEA table lists them,
        // the sky plot draws them in their systems' colours, a system the
        // user hides leaves the plot, the elevation mask is not offered, and
        // the device hears nothing.
        function test_satellitesPage_data() {
            return [
                { tag: "desktop", url: "qrc:/main/Qml/Satellites.qml", props: {} },
                { tag: "portrait", url: "qrc:/main/Qml/Android/Satellites.qml",
                  props: { page: Enums.LastActivePage.Satellites } },
            ]
        }

        function test_satellitesPage(data) {
            root.communicationModel.terminalModeModel = peer.terminalMode
            root.settingsModel.satSystems = peer.satSystems
            // In the mode the settings know no device family.
            root.settingsModel.family = ""
            root.mainModel.terminalMode = true
            verify(peer.terminalMode.active)
            root.settingsModel.pages.satellites = 0
            root.settingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Satellites
            const component = Qt.createComponent(data.url)
            compare(component.status, Component.Ready, component.errorString())
            const page = createTemporaryObject(component, holder, data.props)
            verify(page.modelSatellites === peer.satellites)
            const table = find(page, (i) => i.objectName === "table")
            verify(table)
            compare(table.source.toString(), "qrc:/main/Qml/TerminalMode/Nmea/Satellites/List.qml")
            peer.sentence("GPGSV,1,1,03,05,45,120,41,12,10,300,,29,70,015,38")
            peer.sentence("GLGSV,1,1,01,65,35,290,38")
            tryCompare(table.item, "count", 4, 3000)

            const plotted = () => {
                const found = []
                const walk = (item) => {
                    if (item.systemColor !== undefined && item.satID !== undefined)
                        found.push(item)
                    for (let i = 0; i < item.children.length; ++i)
                        walk(item.children[i])
                }
                walk(page)
                return found
            }
            tryVerify(() => plotted().length === 4)
            const five = plotted().find((s) => s.satID === "5")
            compare(five.elevation, "45")
            compare(five.azimuth, "120")
            compare(String(five.systemColor), "#2e7d32")
            verify(five.visible)
            const faded = plotted().find((s) => s.satID === "12")
            compare(faded.opacity, 0.1, "a satellite without a signal is dimmed")
            const mask = find(page, (i) => i.objectName === "elMaskBlock")
            verify(mask)
            verify(!mask.visible, "no elevation mask in the terminal mode")

            // GLONASS hidden by the user: gone from the plot with the next group.
            peer.satSystems.setVisible(1)
            peer.sentence("GLGSV,1,1,01,65,35,290,38")
            tryVerify(() => !plotted().find((s) => s.satID === "65").visible)
            verify(plotted().find((s) => s.satID === "5").visible)
            peer.satSystems.setVisible(1)
            compare(peer.received(), "")
        }
    }
}
