import QtQuick
import QtTest
import Kit

// The program's device search against the scripted devices while the
// thread is held: the devices answer from the test's thread, so a thread
// held past the search's wait (a loaded machine, a long frame) holds them
// too, and the search gives up before their answer is through. The peers
// search again then, as a user would connect again; a device that stays
// silent is still not found.
Harness {
    id: root

    ReceiverPeer { id: receiver; link: "search" }

    Component {
        id: modemComponent

        ModemPeer {}
    }

    TestCase {
        name: "ScriptedSearch"
        when: windowShown

        readonly property string probe: "$VER$GET,VER\r\n"

        // Keeps the thread busy for ms as soon as the device is first sent
        // part: the search's wait runs out while the device cannot read.
        function holdOnce(peer, part, ms) {
            let held = false
            const hold = () => {
                if (held || !peer.sent.some(line => line.indexOf(part) >= 0))
                    return
                held = true
                const end = Date.now() + ms
                while (Date.now() < end) {}
            }
            peer.sentChanged.connect(hold)
            return () => held
        }

        function init() {
            root.reset()
            receiver.reset()
        }

        function test_receiverFoundAfterAHeldSearch() {
            const held = holdOnce(receiver, probe, 1500)
            verify(receiver.open(), "the scripted receiver is found")
            verify(held())
            compare(receiver.sentCount(probe), 2, "searched again once")
            compare(receiver.errors, [], "the given-up search leaves no text")
            verify(receiver.connected)
        }

        function test_silentReceiverNotFound() {
            receiver.forget()
            verify(!receiver.open(), "a silent device is not found")
            verify(!receiver.connected)
            compare(receiver.errors.length, 1, JSON.stringify(receiver.errors))
        }

        function test_modemFoundAfterAHeldSearch() {
            const modem = createTemporaryObject(modemComponent, root)
            modem.actAsModem("inf,id  M-9")
            let found = 0
            modem.deviceConnected.connect(() => ++found)
            const held = holdOnce(modem, "+++", 1500)
            verify(modem.openTcp(true))
            verify(modem.waitFound(), "the scripted modem is found")
            verify(held())
            compare(found, 1)
            modem.stop()
        }

        function test_silentModemNotFound() {
            const modem = createTemporaryObject(modemComponent, root)
            modem.forget()
            let notFound = 0
            modem.deviceNotFound.connect(() => ++notFound)
            verify(modem.openTcp(true))
            verify(!modem.waitFound(), "a silent modem is not found")
            compare(notFound, 1)
            modem.stop()
        }
    }
}
