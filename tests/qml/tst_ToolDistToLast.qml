import QtQuick
import QtQuick.Controls
import QtTest
import Enums
import Kit
import "content/Find.js" as Find

// The distance-to-last section over the real model and a scripted receiver
// on 127.0.0.1: AutoPos takes only a fix, the distances shown match
// GeodSolve, collapsing pauses the requests of a running process, time-outs
// stop it, and the Russian texts and the portrait layout.
Harness {
    id: root

    ReceiverPeer { id: peer; link: "search" }
    GeodSolve { id: geod }

    StackView {
        id: stack
        anchors.fill: parent
    }

    readonly property string request: "$GET,MSG,GGA\r\n"

    // GGA bodies: latitude and longitude as ddmm.mmmm, fix quality.
    function gga(lat, lon, quality) {
        return "GPGGA,101010.00," + lat + ",N," + lon + ",E," + quality + ",12,0.8,100.0,M,20.0,M,,"
    }

    TestCase {
        name: "ToolDistToLast"
        when: windowShown

        function init() {
            root.reset()
            peer.reset()
            verify(peer.open(), "the scripted receiver is found")
            root.communicationModel.razeroModel = peer.razeroModel
            root.settingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Tools
            root.mainModel.connectDevice()
        }

        function makeView() {
            const component = Qt.createComponent("qrc:/main/Qml/Tools/DistToLast.qml")
            compare(component.status, Component.Ready, component.errorString())
            const view = createTemporaryObject(component, stack, {
                page: Enums.LastActivePage.Tools, model: peer.razeroModel.tools.distToLast, stack: stack })
            verify(view !== null)
            view.width = 600
            view.expanded = true
            return view
        }

        function model() {
            return peer.razeroModel.tools.distToLast
        }

        function button(view, text) {
            return Find.item(view, o => o.text === text && ("roundedScale" in o))
        }

        function valueOf(view, name) {
            const row = Find.item(view, o => o.param !== undefined && o.param.name === name)
            verify(row !== null, name)
            return row.param.value
        }

        // A GGA without a fix does not become the starting point: the
        // receiver's refusal goes to the status line, the point stays.
        function test_autoPosRefusesNoFix() {
            const view = makeView()
            const position = model().position
            const before = [position.lat.degree, position.lon.degree, position.alt]
            peer.answerSentence(root.request, root.gga("6000.0000", "03000.0000", 0))
            mouseClick(button(view, "AutoPos"))
            tryVerify(() => peer.errors.length === 1, 5000, "the refusal is reported")
            verify(peer.errors[0].length > 0)
            compare(peer.count(root.request), 1)
            compare([position.lat.degree, position.lon.degree, position.alt], before)
            compare(model().process.active, false)
        }

        // AutoPos takes a fix; after Start the receiver's next position gives
        // the distances and the azimuth, the 2D distance within 1 mm of
        // GeodSolve's.
        function test_distanceMatchesGeodSolve() {
            const view = makeView()
            const position = model().position
            peer.answerSentence(root.request, root.gga("6000.0000", "03000.0000", 4))
            mouseClick(button(view, "AutoPos"))
            tryVerify(() => position.lat.degree === 60 && position.lon.degree === 30 && position.alt === 120, 5000)
            compare(peer.errors, [])

            peer.forget()
            peer.answerSentence(root.request, root.gga("6000.0100", "03000.0200", 4))
            const start = button(view, "Start")
            mouseClick(start)
            compare(start.text, "Stop")
            verify(!button(view, "AutoPos").enabled)
            const block = Find.item(view, o => ("active" in o) && o !== view && o.model === model().process)
            verify(block.visible)
            compare(view.height, block.y + block.height)

            const lat2 = 60 + 0.01 / 60
            const lon2 = 30 + 0.02 / 60
            const reference = geod.inverse(lat2, lon2, 60, 30)
            verify(reference.s12 > 20, "GeodSolve answers")
            // Until the receiver's first answer the values are those measured
            // at the start; the answer brings the distance to the new position.
            tryVerify(() => peer.count(root.request) >= 1 && Number(valueOf(view, "Distance 2D, m")) < 1000, 5000)
            const shown = valueOf(view, "Distance 2D, m")
            verify(/^\d+\.\d{4}$/.test(shown), shown)
            verify(Math.abs(Number(shown) - reference.s12) < 0.001, shown + " vs " + reference.s12)
            let azimuth = reference.azi1 < 0 ? reference.azi1 + 360 : reference.azi1
            compare(valueOf(view, "Azimuth, \u00B0"), String(Math.round(azimuth)))
            // Same height: the straight line is as long as the arc, to a few mm.
            const straight = valueOf(view, "Distance 3D, m")
            verify(/^\d+\.\d{4}$/.test(straight), straight)
            verify(Math.abs(Number(straight) - reference.s12) < 0.01, straight)
            compare(valueOf(view, "Solution"), "Fix")

            mouseClick(start)
            compare(start.text, "Start")
            verify(!block.visible)
            compare(view.height, start.y + start.height)
        }

        // Collapsing the section pauses the requests of a running process
        // without stopping it; expanding resumes them.
        function test_collapsePausesRequests() {
            const view = makeView()
            peer.answerSentence(root.request, root.gga("6000.0100", "03000.0200", 4))
            mouseClick(button(view, "Start"))
            tryVerify(() => peer.count(root.request) >= 2, 5000)
            view.expanded = false
            compare(model().expanded, false)
            const paused = peer.count(root.request)
            wait(1500)
            verify(peer.count(root.request) <= paused + 1, "no request while collapsed")
            compare(model().process.active, true)
            verify(button(view, "Stop") !== null)
            const before = peer.count(root.request)
            view.expanded = true
            tryVerify(() => peer.count(root.request) >= before + 2, 5000, "requests again")
            compare(root.mainModel.errors, [])
        }

        // No answer to AutoPos: the time-out text, and the process stopped
        // all the same.
        function test_autoPosTimeout() {
            const view = makeView()
            const spy = createTemporaryObject(signalSpy, root, { target: model(), signalName: "stopProcess" })
            mouseClick(button(view, "AutoPos"))
            tryVerify(() => root.mainModel.lastError === "Interrupted by timeout", 6000)
            compare(spy.count, 1)
            compare(model().process.active, false)
            verify(button(view, "Start") !== null)
        }

        function test_russianTexts() {
            verify(Translations.load("ru"))
            const view = makeView()
            verify(button(view, "Текущая") !== null)
            const start = button(view, "Старт")
            verify(start !== null)
            peer.answerSentence(root.request, root.gga("6000.0100", "03000.0200", 4))
            mouseClick(start)
            compare(start.text, "Стоп")
            for (const name of ["2D, м", "3D, м", "Азимут, \u00B0", "Решение"])
                valueOf(view, name)
            mouseClick(start)
        }

        // Portrait: the same section in a narrow window; the buttons at a
        // quarter and three quarters of the width, the results hidden and
        // taking no room while idle.
        function test_portrait() {
            root.mobilePortrait = true
            root.landscape = false
            const view = makeView()
            view.width = 400
            const autoPos = button(view, "AutoPos")
            const start = button(view, "Start")
            compare(autoPos.width, 400 / 3)
            fuzzyCompare(autoPos.x + autoPos.width / 2, 100, 1)
            fuzzyCompare(start.x + start.width / 2, 300, 1)
            compare(start.y, autoPos.y)
            compare(view.height, autoPos.y + autoPos.height)
        }

        Component {
            id: signalSpy
            SignalSpy {}
        }
    }
}
