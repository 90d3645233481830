import QtQuick
import QtTest
import Kit

// The NMEA satellite table of the terminal mode over a strict stand-in of
// the model it requires: rows and sections, faded satellites, titles after
// a rebuild, the column layout and the clear when the table goes.
Harness {
    id: root

    Item {
        id: holder
        width: 500
        height: 600
    }

    TestCase {
        id: test
        name: "TerminalModeSatellites"
        when: windowShown

        property var model: null

        function init() {
            root.reset()
            model = StandIns.build("nmeaSatellites")
            model.set("satellites.columns", 5)
            model.returns("satellites.title", "GPS 2/3")
        }

        function find(item, predicate, all) {
            const found = []
            const walk = (each) => {
                if (predicate(each))
                    found.push(each)
                for (let i = 0; i < each.children.length; ++i)
                    walk(each.children[i])
            }
            walk(item)
            return all ? found : (found.length ? found[0] : null)
        }

        function sat(system, id, visible, el, az, snr) {
            return { systemText: system, systemImage: "qrc:/assets/satellites/" + system.toLowerCase() + ".svg", visibleStatus: visible,
                     satID: id, elevation: el, azimuth: az, snr: snr }
        }

        function table() {
            const component = Qt.createComponent("qrc:/main/Qml/TerminalMode/Nmea/Satellites/List.qml")
            compare(component.status, Component.Ready, component.errorString())
            const list = createTemporaryObject(component, holder, { model: model.root.satellites })
            verify(list)
            waitForRendering(list)
            return list
        }

        function rows(list) { return find(list.contentItem, (i) => i.satID !== undefined && i.visible, true) }
        function headers(list) { return find(list.contentItem, (i) => i.getTitle !== undefined && i.visible, true) }
        function texts(item) { return find(item, (i) => i.text !== undefined && i.font !== undefined && i.visible, true)
                                   .sort((a, b) => a.x - b.x).map((t) => t.text) }

        function test_rowsAndSections() {
            verify(model.rows("satellites", [sat("GPS", "5", true, "45", "120", "41"), sat("GPS", "12", false, "10", "300", ""),
                                             sat("GLONASS", "65", true, "70", "15", "38")]))
            const list = table()
            tryCompare(list, "count", 3)
            const made = rows(list)
            compare(made.length, 3)
            made.sort((a, b) => a.y - b.y)
            compare(texts(made[0]), ["5", "45", "120", "41"])
            compare(made[0].opacity, 1)
            compare(made[1].opacity, 0.3, "a satellite not tracked is faded")
            compare(texts(made[1]), ["12", "10", "300", ""])
            const icon = find(made[0], (i) => i.sourceSize !== undefined && i.source !== undefined && i.fillMode !== undefined)
            compare(String(icon.source), "qrc:/assets/satellites/gps.svg")
            compare(icon.width, 24)

            const heads = headers(list)
            compare(heads.length, 2, "one header per system")
            heads.sort((a, b) => a.y - b.y)
            compare(texts(heads[0]), ["GPS 2/3", "ID", "EL", "AZ", "SNR"])
            compare(String(heads[0].color), "#deedff")
            compare(heads[0].height, 42)

            // Five columns tile the row: icon, ID, EL, AZ, SNR.
            const cells = find(made[0], (i) => i.text !== undefined && i.font !== undefined, true).sort((a, b) => a.x - b.x)
            compare(list.widthCell, 100)
            compare(cells.map((c) => c.x), [100, 200, 300, 400])
            compare(cells.map((c) => c.width), [100, 100, 100, 100])
            const heads0 = find(heads[0], (i) => i.text !== undefined && i.font !== undefined, true).sort((a, b) => a.x - b.x)
            compare(heads0.map((c) => c.x), [0, 100, 200, 300, 400])
            compare(heads0[0].font.pointSize, 11)
            compare(heads0[1].font.pointSize, 12)
            compare(model.violations, [])
        }

        // A satellite turning tracked becomes opaque.
        function test_fadedTurnsOpaque() {
            model.rows("satellites", [sat("GPS", "5", false, "45", "120", "")])
            const list = table()
            tryCompare(list, "count", 1)
            compare(rows(list)[0].opacity, 0.3)
            model.rows("satellites", [sat("GPS", "5", true, "45", "120", "40")])
            tryVerify(() => rows(list).length === 1 && rows(list)[0].opacity === 1)
        }

        // The title changes on screen only after the model's rebuild.
        function test_titleAfterRebuild() {
            model.rows("satellites", [sat("GPS", "5", true, "45", "120", "41")])
            const list = table()
            tryCompare(list, "count", 1)
            const head = headers(list)[0]
            compare(texts(head)[0], "GPS 2/3")
            model.returns("satellites.title", "GPS 3/3")
            compare(texts(head)[0], "GPS 2/3")
            model.emitSignal("satellites.rebuildOccured")
            compare(texts(head)[0], "GPS 3/3")
            verify(model.calls.indexOf("satellites.title(GPS)") >= 0)
        }

        // Rows of one system apart make two sections of it.
        function test_systemsNotTogether() {
            model.rows("satellites", [sat("GPS", "5", true, "1", "2", "3"), sat("Galileo", "7", true, "1", "2", "3"),
                                      sat("GPS", "9", true, "1", "2", "3")])
            const list = table()
            tryCompare(list, "count", 3)
            compare(headers(list).length, 3)
        }

        // The table going clears the model once.
        function test_clearOnce() {
            model.rows("satellites", [sat("GPS", "5", true, "1", "2", "3")])
            const list = table()
            model.clearCalls()
            list.destroy()
            wait(0)
            compare(model.callCount("satellites.clear"), 1)
        }

        function test_russian() {
            Translations.load("ru")
            model.rows("satellites", [sat("GPS", "5", true, "1", "2", "3")])
            const list = table()
            tryCompare(list, "count", 1)
            compare(texts(headers(list)[0]), ["GPS 2/3", "ID", "ВЗ", "АЗ", "SNR"])
        }
    }
}
