import QtQuick
import QtQuick.Controls
import QtTest
import Enums
import Kit
import "content/Find.js" as Find
import "jevano/Fixture.js" as F
import "qrc:/main/Qml/Jevano/ReceiverParams" as ReceiverParams

// The NTRIP source table of the Jevano client section over a strict
// stand-in of the connectivity model: the row, the page's waiting, error
// and table states, picking a stream, and refusing a mount point that
// could not go into a receiver command.
Harness {
    id: root

    height: 2400

    readonly property int pageParams: Enums.LastActivePage.ReceiverParams
    readonly property string table: "client.ntrip.client.sourceTable"
    readonly property string refused: "The mount point may not hold \",\", \"$\" or a control character"
    property var standIn: null

    Component {
        id: panelComponent
        ReceiverParams.Communication {}
    }

    Component {
        id: stackComponent
        StackView {
            width: 400
            height: 400
            initialItem: Item {}
        }
    }

    TestCase {
        id: test
        name: "JevanoSourceTable"
        when: windowShown

        function init() {
            root.reset()
            root.standIn = StandIns.build("jevanoConnectivity")
            root.modelMainToolbar.lastActivePage = root.pageParams
            root.standIn.set("client.ntrip.client.mountPoint.value", "OLD")
        }

        function cleanup() {
            compare(root.standIn.violations, [])
        }

        function makePanel() {
            root.standIn.set("client.expanded", true)
            const panel = createTemporaryObject(panelComponent, root.contentItem,
                                                { page: root.pageParams, model: root.standIn.root })
            verify(panel !== null)
            panel.width = 600
            panel.height = 2400
            tryVerify(() => sourceRow(panel) !== null && sourceRow(panel).visible)
            const view = Find.item(panel, o => ("expanded" in o) && ("page" in o) && o.model === root.standIn.at("client"))
            tryVerify(() => view.parent.parent.height === 42 + view.height)
            // The list lays its rows out again once they have grown.
            waitForItemPolished(panel.currentItem)
            return panel
        }

        function sourceRow(panel) {
            return Find.item(panel, o => F.kind(o) === "source" && o.visible)
        }

        // Opens the page by the row; returns the page content.
        function open(panel) {
            mouseClick(sourceRow(panel))
            tryVerify(() => panel.depth === 2 && !panel.busy)
            const block = Find.item(panel.currentItem, o => ("modelMountPoint" in o) && !("currentIndex" in o))
            verify(block !== null)
            return block
        }

        function parts(block) {
            return {
                waiting: Find.item(block, o => o.text === "Waiting ..." || o.text === "Ожидание ..."),
                list: Find.item(block, o => ("currentIndex" in o) && ("modelMountPoint" in o)),
                error: Find.item(block, o => ("currentIndex" in o) && !("modelMountPoint" in o))
            }
        }

        function streams(n) {
            const rows = []
            for (let i = 0; i < n; ++i)
                rows.push({ mountPoint: "MP" + i, dataFormat: "RTCM 3." + i })
            return rows
        }

        function errors(n) {
            const rows = []
            for (let i = 0; i < n; ++i)
                rows.push({ name: "error line " + i })
            return rows
        }

        function writes() {
            return root.standIn.calls.filter(c => c.indexOf("=") > 0 && !c.endsWith("expanded=true"))
        }

        function streamRow(list, mountPoint) {
            return Find.item(list, o => ("mountPoint" in o) && o.mountPoint === mountPoint && ("dataFormat" in o))
        }

        function test_rowOpensThePage() {
            const panel = makePanel()
            const row = sourceRow(panel)
            compare(row.height, 42)
            const label = Find.item(row, o => o.text === "Source Table")
            compare(label.textFormat, Text.PlainText)
            compare(label.font.pointSize, 12)
            const block = open(panel)
            compare(root.standIn.calls.filter(c => !c.endsWith("expanded=true")), [root.table + ".update"])
            compare(panel.currentItem.name, "Source Table")
            verify("props" in panel.currentItem && ("source" in panel.currentItem), "the page in a group box")
            verify(block.model === root.standIn.at(root.table))
            verify(block.modelMountPoint === root.standIn.at("client.ntrip.client.mountPoint"))

            keyClick(Qt.Key_Escape)
            tryVerify(() => panel.depth === 1 && !panel.busy)
            compare(writes(), [])
            open(panel)
            compare(root.standIn.callCount(root.table + ".update"), 2, "every click asks again")
        }

        // The page goes on the stack in a group box on the desktop, as the
        // plain page on Android; the window's flag decides.
        function test_pageByPlatform_data() {
            return [
                { tag: "desktop", android: false, framed: true },
                { tag: "android", android: true, framed: false }
            ]
        }

        function test_pageByPlatform(data) {
            root.android = data.android
            const panel = makePanel()
            const block = open(panel)
            compare("title" in panel.currentItem, data.framed)
            compare(panel.currentItem.name, "Source Table")
            verify(block.model === root.standIn.at(root.table))
        }

        function test_states_data() {
            return [
                { tag: "waiting", streams: 0, errors: 0, shown: "waiting" },
                { tag: "two error lines", streams: 0, errors: 2, shown: "error" },
                { tag: "streams hide the errors", streams: 3, errors: 1, shown: "list" }
            ]
        }

        function test_states(data) {
            const panel = makePanel()
            const block = open(panel)
            const p = parts(block)
            verify(p.waiting.visible)
            verify(root.standIn.rows(root.table + ".error", errors(data.errors)))
            verify(root.standIn.rows(root.table, streams(data.streams)))
            compare(p.waiting.visible, data.shown === "waiting")
            compare(p.list.visible, data.shown === "list")
            compare(p.error.visible, data.shown === "error")
            if (data.shown === "waiting") {
                compare(p.waiting.font.pointSize, 22)
                verify(p.waiting.font.bold)
                compare(String(p.waiting.color), "#4a9af5")
                compare(p.waiting.width, block.width)
                compare(p.waiting.height, block.height)
            } else if (data.shown === "error") {
                compare(p.error.count, 2)
                const lines = Find.all(p.error, o => ("name" in o) && String(o.name).startsWith("error line"))
                compare(lines.length, 2)
                compare(lines[0].height, 30)
                compare(p.error.headerItem, null)
                const text = Find.item(lines[1], o => o.text === "error line 1")
                compare(text.horizontalAlignment, Text.AlignLeft)
                compare(text.textFormat, Text.PlainText)
            } else {
                compare(p.list.count, 3)
                compare(p.list.headerItem.height, 42)
                const row = streamRow(p.list, "MP2")
                compare(row.height, 42)
                const cells = Find.all(row, o => o.text === "MP2" || o.text === "RTCM 3.2")
                compare(cells.length, 2)
                compare(cells[0].width, p.list.width / 2)
                compare(cells[1].x, p.list.width / 2)
                compare(row.color, Qt.rgba(0, 0, 0, 0), "no row selected yet")
            }
            // Back to nothing: waiting again.
            verify(root.standIn.rows(root.table, []))
            verify(root.standIn.rows(root.table + ".error", []))
            verify(p.waiting.visible)
            verify(!p.list.visible && !p.error.visible)
        }

        function test_pick_data() {
            return [
                { tag: "a stream", mountPoint: "MP1" },
                { tag: "an empty mount point", mountPoint: "" }
            ]
        }

        // A pick writes the stream's mount point and pops the page.
        function test_pick(data) {
            const panel = makePanel()
            const list = panel.currentItem
            const block = open(panel)
            verify(root.standIn.rows(root.table, [{ mountPoint: "MP0", dataFormat: "RTCM 3.2" },
                                                  { mountPoint: data.mountPoint, dataFormat: "CMR" }]))
            const row = Find.item(parts(block).list, o => ("dataFormat" in o) && o.dataFormat === "CMR")
            mouseClick(row)
            compare(writes(), ["client.ntrip.client.mountPoint.value=" + data.mountPoint])
            tryVerify(() => panel.depth === 1 && !panel.busy)
            verify(panel.currentItem === list)
            compare(root.mainModel.errors, [])

            // Opened again: the streams show at once, none selected.
            const again = parts(open(panel))
            verify(again.list.visible)
            const first = streamRow(again.list, "MP0")
            compare(first.color, Qt.rgba(0, 0, 0, 0))
        }

        // A mount point that could not go into a receiver command is
        // refused on the status line, as a typed one is, and not written.
        function test_refusedPick_data() {
            return [
                { tag: "comma", mountPoint: "MP,1" },
                { tag: "dollar", mountPoint: "MP$" },
                { tag: "CR", mountPoint: "MP\r" },
                { tag: "LF", mountPoint: "M\nP" },
                { tag: "control", mountPoint: "\u0001MP" },
                { tag: "DEL", mountPoint: "MP\u007f" }
            ]
        }

        function test_refusedPick(data) {
            const panel = makePanel()
            const block = open(panel)
            verify(root.standIn.rows(root.table, [{ mountPoint: data.mountPoint, dataFormat: "CMR" },
                                                  { mountPoint: "GOOD", dataFormat: "RTCM" }]))
            const list = parts(block).list
            mouseClick(Find.item(list, o => ("dataFormat" in o) && o.dataFormat === "CMR"))
            compare(root.mainModel.errors, [root.refused])
            compare(writes(), [])
            compare(root.standIn.root.client.ntrip.client.mountPoint.value, "OLD")
            compare(panel.depth, 2, "the page stays for another choice")
            mouseClick(streamRow(list, "GOOD"))
            compare(writes(), ["client.ntrip.client.mountPoint.value=GOOD"])
            tryVerify(() => panel.depth === 1 && !panel.busy)
        }

        // Without a mount-point parameter a pick only closes the page.
        function test_noMountPoint() {
            const stack = createTemporaryObject(stackComponent, root.contentItem)
            stack.push("qrc:/main/Qml/Components/Group/Page.qml", {
                name: "Source Table", stack: stack,
                source: "qrc:/main/Qml/Jevano/ReceiverParams/Communication/Client/Ntrip/SourceTable/Block.qml",
                props: { stack: stack, model: root.standIn.at(root.table), modelMountPoint: null } })
            tryVerify(() => stack.depth === 2 && !stack.busy)
            verify(root.standIn.rows(root.table, streams(2)))
            const list = Find.item(stack.currentItem, o => ("currentIndex" in o) && ("modelMountPoint" in o))
            mouseClick(streamRow(list, "MP1"))
            tryVerify(() => stack.depth === 1 && !stack.busy)
            compare(writes(), [])
        }

        function test_serverBlockHidesTheRow() {
            const panel = makePanel()
            const rows = Find.all(panel, o => F.kind(o) === "source")
            compare(rows.length, 2)
            verify(rows[0].visible !== rows[1].visible)
            const hidden = rows.find(r => !r.visible)
            compare(hidden.model, undefined, "the server's source table is absent")
        }

        function test_russian() {
            Translations.load("ru")
            const panel = makePanel()
            verify(Find.item(sourceRow(panel), o => o.text === "Список точек") !== null)
            const block = open(panel)
            compare(panel.currentItem.name, "Список точек")
            verify(Find.item(block, o => o.text === "Ожидание ..." && o.visible) !== null)
            verify(root.standIn.rows(root.table, streams(1)))
            const list = parts(block).list
            verify(Find.item(list.headerItem, o => o.text === "Точка монтирования") !== null)
            verify(Find.item(list.headerItem, o => o.text === "Формат данных") !== null)
            root.standIn.rows(root.table, [{ mountPoint: "A,B", dataFormat: "CMR" }])
            mouseClick(streamRow(list, "A,B"))
            compare(root.mainModel.lastError,
                    "Точка монтирования не может содержать \",\", \"$\" или управляющий символ")
        }
    }
}
