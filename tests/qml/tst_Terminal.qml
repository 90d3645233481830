import QtQuick
import QtQuick.Controls
import QtTest
import Enums
import settings.Model
import main.Model
import communication.Model
import Kit
import "qrc:/main/Qml" as Qml

// The terminal page over the program's real models (settings, main model
// with the live connection, device models, logging), talking to a scripted
// receiver or modem on 127.0.0.1: the bytes each user action puts on the
// wire and what the output area shows of what the device sends.
Harness {
    id: root

    TerminalPeer { id: peer }

    Component {
        id: terminalComponent
        Qml.Terminal { page: Enums.LastActivePage.Terminal }
    }

    SignalSpy {
        id: rawSpy
        signalName: "responsedRawData"
    }

    SignalSpy {
        id: errorSpy
        signalName: "error"
    }

    TestCase {
        id: test
        name: "Terminal"
        when: windowShown

        property var page: null

        // The stand-ins come back only here: the page of the test before is
        // gone by now.
        function init() {
            root.settingsModel = SettingsModel
            root.mainModel = MainModel
            root.communicationModel = CommunicationModel
            root.reset()
            peer.removeScripts()
            page = null
        }

        // A device of the family connected and the terminal page shown.
        function open(family, bufferSize) {
            verify(peer.start(family, bufferSize === undefined ? 100000 : bufferSize))
            root.settingsModel = peer.settingsModel
            root.mainModel = peer.mainModel
            root.communicationModel = peer.communicationModel
            root.settingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Terminal
            rawSpy.target = root.mainModel
            rawSpy.clear()
            errorSpy.target = root.mainModel
            errorSpy.clear()
            page = createTemporaryObject(terminalComponent, root.contentItem)
            verify(page)
            waitForRendering(page)
            return page
        }

        function find(item, test_) {
            if (test_(item))
                return item
            const kids = item.children
            for (let i = 0; i < kids.length; ++i) {
                const found = find(kids[i], test_)
                if (found)
                    return found
            }
            return null
        }

        function field() { return find(page, (i) => i.nextCmd !== undefined) }
        function output() { return find(page, (i) => i.bufferSize !== undefined && i.insert !== undefined) }
        function stack() { return find(page, (i) => i.depth !== undefined && i.initialItem !== undefined) }
        function button(src) { return find(page, (i) => i.srcUp !== undefined && String(i.srcUp).indexOf(src) >= 0) }
        function byText(item, text) { return find(item, (i) => i.text === text && i.visible) }

        function type(text) {
            const f = field()
            f.forceActiveFocus()
            f.selectAll()
            keyClick(Qt.Key_Delete)
            for (let i = 0; i < text.length; ++i)
                keySequence(text[i] === "," ? "," : text[i])
        }

        function test_smoke() {
            open("razero")
            verify(field())
            verify(output())
            compare(stack().depth, 1)
        }
    }
}
