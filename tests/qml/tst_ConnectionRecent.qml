import QtQuick
import QtTest
import Kit
import "content/Find.js" as Find

// The recent-connections panel over the real recent list: visibility,
// current row and button text, reopening with its guard, deleting, and the
// tool bar locked while an attempt runs.
Harness {
    id: root

    ConnectionPeer { id: peer }

    QtObject {
        id: logging

        property bool active: false
        property int opened: 0

        function open() {
            ++opened
        }
    }

    // Like the program: a failing serial port reports its error and its
    // closing before the call returns.
    property bool failInside: false

    Connections {
        target: root.mainModel

        function onOpenRecentPort(index) {
            if (root.failInside) {
                root.mainModel.error("No such port")
                root.mainModel.disconnectDevice()
            }
        }
    }

    TestCase {
        name: "ConnectionRecent"
        when: windowShown

        function init() {
            root.reset()
            peer.reset()
            logging.active = false
            logging.opened = 0
            root.failInside = false
        }

        function makePanel() {
            const host = createTemporaryObject(hostComponent, root.contentItem)
            const component = Qt.createComponent("qrc:/main/Qml/Connection/Recent.qml")
            compare(component.status, Component.Ready, component.errorString())
            const panel = createTemporaryObject(component, host, { model: peer.model.recent, logging: logging })
            verify(panel !== null)
            panel.width = host.width
            panel.height = host.height
            return panel
        }

        function parts(panel) {
            return {
                list: Find.having(panel, "doubleClick"),
                button: Find.having(panel, "openRecentPortStarted"),
                toolbar: panel.children[0],
                remove: Find.having(panel.children[0], "srcDisable")
            }
        }

        function row(list, index) {
            tryVerify(() => list.itemAtIndex(index) !== null)
            return list.itemAtIndex(index)
        }

        function test_hiddenWhileEmpty() {
            const panel = makePanel()
            verify(!panel.visible)
            peer.openedSerial("ttyUSB0")
            verify(panel.visible)
            const p = parts(panel)
            mouseClick(row(p.list, 0))
            mouseClick(p.remove)
            compare(peer.model.recent.count, 0)
            verify(!panel.visible, "deleting the only entry hides the panel")
        }

        function test_currentRowAndButtonText() {
            peer.openedSerial("ttyUSB0")
            peer.openedNetwork("rtk.example.org", "2101", "SurveyorLogin", "Pa55word")
            const panel = makePanel()
            const p = parts(panel)
            compare(p.list.currentIndex, -1)
            compare(p.button.contentItem.text, "")
            mouseClick(row(p.list, 1))
            compare(p.list.currentIndex, 1)
            compare(p.button.contentItem.text, peer.model.recent.info(1))
            compare(p.toolbar.height, 46)
            compare(p.button.implicitHeight, 80)
            // No description of the list holds a login or a password.
            for (let i = 0; i < peer.model.recent.count; ++i) {
                const text = peer.model.recent.info(i)
                verify(text.indexOf("SurveyorLogin") < 0 && text.indexOf("Pa55word") < 0, text)
            }
        }

        function test_sectionsByTitle() {
            peer.openedSerial("ttyUSB0")
            peer.openedSerial("ttyUSB1")
            const panel = makePanel()
            peer.openedNetwork("rtk.example.org", "2101", "", "")
            const p = parts(panel)
            tryVerify(() => p.list.itemAtIndex(2) !== null)
            const headers = Find.all(p.list.contentItem, o => ("fontShift" in o) && o.fontShift === 2 && o.visible)
                                .sort((a, b) => a.y - b.y)
            compare(headers.map(h => h.text), ["Network", "Serial Port"])
            compare(headers.map(h => h.height), [42, 42])
            compare(p.list.itemAtIndex(0).height, 46)
        }

        function test_reopen_data() {
            return [
                { tag: "no current row", pick: false, loggingActive: false, calls: [], warned: 0 },
                { tag: "current row", pick: true, loggingActive: false, calls: ["openRecentPort(0)"], warned: 0 },
                { tag: "logging", pick: true, loggingActive: true, calls: [], warned: 1 },
            ]
        }

        function test_reopen(data) {
            peer.openedSerial("ttyUSB0")
            const panel = makePanel()
            const p = parts(panel)
            if (data.pick)
                mouseClick(row(p.list, 0))
            logging.active = data.loggingActive
            mouseClick(p.button)
            compare(root.mainModel.calls, data.calls)
            compare(logging.opened, data.warned)
            compare(p.toolbar.enabled, data.calls.length === 0, "an attempt locks the tool bar")
        }

        function test_doubleClickReopensThatRow() {
            peer.openedSerial("ttyUSB0")
            peer.openedSerial("ttyUSB1")
            const panel = makePanel()
            const p = parts(panel)
            mouseDoubleClickSequence(row(p.list, 1))
            compare(root.mainModel.calls, ["openRecentPort(1)"])
        }

        function test_toolbarLock_data() {
            return [
                { tag: "until connected", outcome: "connect", lockedAfterClick: true },
                { tag: "until an error", outcome: "error", lockedAfterClick: true },
                { tag: "failure inside the call leaves it unlocked", outcome: "inside", lockedAfterClick: false },
            ]
        }

        function test_toolbarLock(data) {
            peer.openedSerial("ttyUSB0")
            const panel = makePanel()
            const p = parts(panel)
            root.failInside = data.outcome === "inside"
            mouseClick(row(p.list, 0))
            mouseClick(p.button)
            compare(!p.toolbar.enabled, data.lockedAfterClick)
            compare(p.remove.enabled, !data.lockedAfterClick)
            if (data.outcome === "connect")
                root.mainModel.connectDevice()
            else if (data.outcome === "error")
                root.mainModel.error("A suitable receiver was not found")
            verify(p.toolbar.enabled)
            compare(p.button.errorOccured, data.outcome === "error")
        }

        function test_languageSwitchRereadsRows() {
            peer.openedSerial("ttyUSB0")
            const panel = makePanel()
            const p = parts(panel)
            const spy = createTemporaryObject(spyComponent, root, { target: peer.model.recent,
                                                                    signalName: "dataChanged" })
            root.mainModel.appLanguageChanged()
            compare(spy.count, 1)
        }
    }

    Component {
        id: hostComponent

        Item {
            width: 300
            height: 400
        }
    }

    Component {
        id: spyComponent

        SignalSpy {}
    }
}
