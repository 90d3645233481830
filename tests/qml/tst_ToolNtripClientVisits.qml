import QtQuick
import QtTest
import Enums
import Kit
import "content/Find.js" as Find

// The NTRIP client section on the receiver's Tools page, over the program's
// own models and a scripted caster on 127.0.0.1 that answers every request
// with a stream ("ICY 200 OK"), as one does to a source-table request: the
// page visited again and again at three window sizes, its list scrolled up
// and down (the section's row made anew each time it comes back into the
// list), asks the caster once a visit and once an edit of the caster.
Harness {
    id: root

    ReceiverPeer { id: receiver }
    ScriptedCasterPeer { id: caster }

    Component {
        id: pageComponent

        Item {
            property alias page: loader.item

            Loader {
                id: loader

                anchors.fill: parent
                source: "qrc:/main/Qml/Razero/Tools.qml"
            }
        }
    }

    TestCase {
        id: test

        name: "ToolNtripClientVisits"
        when: windowShown

        // Whatever else would still ask the caster, asks within this.
        readonly property int quiet: 700

        function init() {
            root.reset()
            receiver.reset()
            root.communicationModel.razeroModel = receiver.razeroModel
            root.communicationModel.connectionModel = receiver.connectionModel
            root.settingsModel.family = "razero"
            root.settingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Files
            verify(receiver.connectDevice())
            root.mainModel.connectDevice()
        }

        function cleanup() {
            receiver.disconnectDevice()
        }

        function client() {
            return receiver.razeroModel.tools.ntripClient
        }

        // The Tools page in a window of that size (less its tool and status
        // bars), every section open, the client's on the scripted caster.
        function makePage(width, height) {
            for (let i = 0; i < 30; ++i)
                caster.addAnswer("ICY 200 OK\r\n\r\n", false)
            client().host = "127.0.0.1"
            client().port = caster.port
            client().expanded = true
            receiver.razeroModel.tools.resetReceiver.expanded = true
            receiver.razeroModel.tools.distToLast.expanded = true
            return createTemporaryObject(pageComponent, root.contentItem, { width: width, height: height - 100 })
        }

        function settle(list) {
            for (let i = 0; i < 8; ++i) {
                waitForItemPolished(list)
                wait(25)
            }
        }

        // Until the caster has `count` requests and no more come.
        function requestsSettle(count, what) {
            tryVerify(() => caster.requests() >= count, 5000, what + ": the caster asked")
            wait(quiet)
        }

        // The list looked over as a user does: up to its first section and
        // down to the client's Start, twice.
        function lookOver(page) {
            const list = Find.item(page, o => ("entries" in o) && ("rowModel" in o))
            verify(list !== null, "the sections' list")
            settle(list)
            for (let i = 0; i < 2; ++i) {
                list.positionViewAtBeginning()
                settle(list)
                list.positionViewAtEnd()
                settle(list)
            }
        }

        // Comes to the Tools page, looks over its sections once the caster
        // has answered, and leaves; the requests that reached the caster.
        function visit(holder) {
            const toolbar = root.settingsModel.mainToolbar
            const before = caster.requests()
            toolbar.lastActivePage = Enums.LastActivePage.Tools
            tryVerify(() => holder.page !== null)
            requestsSettle(before + 1, "visit")
            lookOver(holder.page)
            wait(quiet)
            toolbar.lastActivePage = Enums.LastActivePage.Files
            return caster.requests() - before
        }

        function test_oneRequestPerVisit_data() {
            return [{ tag: "1024 x 768", width: 1024, height: 768 },
                    { tag: "800 x 600", width: 800, height: 600 },
                    { tag: "640 x 480", width: 640, height: 480 }]
        }

        function test_oneRequestPerVisit(data) {
            const holder = makePage(data.width, data.height)
            // The first visit meets the caster: the HTTP client tries it
            // before it is asked plainly.
            verify(visit(holder) >= 1)
            for (let i = 1; i <= 3; ++i)
                compare(visit(holder), 1, "visit " + (i + 1))
            for (let i = 0; i < caster.requests(); ++i)
                verify(caster.request(i).startsWith("GET / "), caster.request(i))
        }

        // An edit of the caster's values asks it once more, whatever the
        // section's row does after it.
        function test_editAsksOnce_data() {
            return [{ tag: "login", edit: c => c.login = "user" },
                    { tag: "password", edit: c => c.password = "secret" },
                    { tag: "port, back to the caster", edit: c => c.port = caster.port, away: true }]
        }

        function test_editAsksOnce(data) {
            const holder = makePage(640, 480)
            visit(holder)
            const toolbar = root.settingsModel.mainToolbar
            toolbar.lastActivePage = Enums.LastActivePage.Tools
            requestsSettle(caster.requests() + 1, "visit")
            lookOver(holder.page)
            wait(quiet)
            if (data.away) {
                // Another port the caster does not listen on first.
                client().port = caster.port === 65535 ? caster.port - 1 : caster.port + 1
                client().update()
                wait(quiet)
            }
            const before = caster.requests()
            // As the view commits a field.
            data.edit(client())
            client().update()
            requestsSettle(before + 1, "the edit")
            lookOver(holder.page)
            wait(quiet)
            compare(caster.requests() - before, 1)
            toolbar.lastActivePage = Enums.LastActivePage.Files
        }
    }
}
