import QtQuick
import QtQuick.Controls
import QtTest
import main.Model
import communication.Model
import Kit

// The command lines of the terminal mode over the strict stand-in of the
// terminal-mode model: the order of a send, "+++", walking the recent list,
// the line-end choice and the portrait line.
Harness {
    id: root

    Component {
        id: stackComponent
        StackView {
            width: 300
            height: 400
            initialItem: Item {}
        }
    }

    // What the model had recorded when each text went out.
    Connections {
        target: MainModel
        function onSend(cmd) { test.atSend.push(test.model ? test.model.calls.slice() : []) }
    }

    TestCase {
        id: test
        name: "TerminalModeCommandLine"
        when: windowShown

        property var model: null
        property var atSend: []
        property var stack: null

        function init() {
            root.reset()
            atSend = []
            model = StandIns.build("terminalMode")
            CommunicationModel.terminalModeModel = model.root
            stack = createTemporaryObject(stackComponent, root.contentItem)
        }

        function cleanup() {
            model = null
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

        function line(portrait) {
            const url = portrait ? "qrc:/main/Qml/Android/TerminalMode/Terminal/CommandLine.qml"
                                 : "qrc:/main/Qml/TerminalMode/Terminal/CommandLine.qml"
            const component = Qt.createComponent(url)
            compare(component.status, Component.Ready, component.errorString())
            const holder = createTemporaryObject(holderComponent, root.contentItem)
            const object = component.createObject(holder, { stack: stack, modelTerminal: model.root.terminal })
            verify(object)
            if (portrait)
                object.height = 100
            holder.line = object
            waitForRendering(object)
            return object
        }

        Component {
            id: holderComponent
            Item {
                property var line: null
                width: 900
                height: 100
                Component.onDestruction: { if (line) line.destroy() }
            }
        }

        function command(item) { return find(item, (i) => i.nextCmd !== undefined) }
        function button(item, text) { return find(item, (i) => i.text === text && i.clicked !== undefined) }
        function sign(item) { return find(item, (i) => i.isCustomSign === undefined && i.model !== undefined && i.props !== undefined) }

        // Return, Send and an auto-sent pick run the same three steps in
        // the same order; the field keeps what was typed.
        function test_sendOrder_data() {
            return [
                { tag: "Return", how: "return", upper: false, typed: "get ver", cmd: "get ver" },
                { tag: "Enter, upper case", how: "enter", upper: true, typed: "get ver", cmd: "GET VER" },
                { tag: "Send button", how: "send", upper: false, typed: "log gga", cmd: "log gga" },
                { tag: "Send button, upper case", how: "send", upper: true, typed: "log gga", cmd: "LOG GGA" },
                { tag: "empty field", how: "return", upper: false, typed: "", cmd: "" },
                { tag: "auto-sent pick", how: "pick", upper: true, typed: "dm", cmd: "DM" },
                { tag: "portrait Return", how: "return", upper: false, typed: "get ver", cmd: "get ver", portrait: true },
                { tag: "portrait Send", how: "send", upper: true, typed: "get ver", cmd: "GET VER", portrait: true },
            ]
        }

        function test_sendOrder(data) {
            model.set("terminal.config.commandToUpperCase", data.upper)
            model.set("terminal.config.autoSendRecentCommand", true)
            model.returns("terminal.endLine.fullString", "the line\r\n")
            const item = line(data.portrait)
            const field = command(item)
            verify(field.activeFocus, "the field takes the focus")
            if (data.how === "pick") {
                model.returns("terminal.recent.selected", data.typed)
                model.clearCalls()
                model.root.terminal.recent.index = 2 // as the recent page does on a pick
            } else {
                field.text = data.typed
                model.clearCalls()
                if (data.how === "return")
                    keyClick(Qt.Key_Return)
                else if (data.how === "enter")
                    keyClick(Qt.Key_Enter)
                else
                    mouseClick(button(item, "Send"))
            }
            const steps = ["terminal.recent.add(" + data.cmd + ")", "terminal.cmdSent",
                           "terminal.endLine.fullString(" + data.cmd + ",false)"]
            const before = data.how === "pick" ? ["terminal.recent.index=2", "terminal.recent.selected"] : []
            compare(model.calls, before.concat(steps))
            compare(atSend, [before.concat(steps)], "sent after the recent list and cmdSent")
            compare(MainModel.sent, ["the line\r\n"])
            compare(field.text, data.typed, "the field keeps the text as typed")
            if (data.how !== "send")
                verify(field.activeFocus)
        }

        // A pick with auto-send off only fills the field.
        function test_pickWithoutAutoSend() {
            const item = line(false)
            const field = command(item)
            model.returns("terminal.recent.selected", "get pos")
            model.clearCalls()
            model.emitSignal("terminal.recent.indexChanged")
            compare(field.text, "get pos")
            compare(model.calls, ["terminal.recent.selected"])
            compare(MainModel.sent, [])
        }

        // "+++" is three bytes as they are: no line end, nothing recorded.
        function test_pluses_data() {
            return [{ tag: "desktop", portrait: false }, { tag: "portrait", portrait: true }]
        }

        function test_pluses(data) {
            model.returns("terminal.endLine.fullString", "x\r\n")
            const item = line(data.portrait)
            command(item).text = "get ver"
            model.clearCalls()
            mouseClick(button(item, "+++"))
            compare(MainModel.sent, ["+++"])
            compare(MainModel.sent[0].length, 3)
            compare(model.calls, [])
        }

        // Up, Down and every wheel event take one step of the recent list,
        // with the field's current text.
        function test_walk() {
            model.returns("terminal.recent.selected", "first")
            const item = line(false)
            const field = command(item)
            compare(field.text, "first")
            model.returns("terminal.recent.next", "newer")
            model.returns("terminal.recent.previous", "older")
            model.clearCalls()

            keyClick(Qt.Key_Up)
            compare(field.text, "older")
            keyClick(Qt.Key_Down)
            compare(field.text, "newer")
            field.text = "edited"
            keyClick(Qt.Key_Down)
            compare(model.calls, ["terminal.recent.previous(first)", "terminal.recent.next(older)",
                                  "terminal.recent.next(edited)"])
            model.clearCalls()

            // Away from the user, sideways, towards the user; a fast wheel
            // walks as many steps as it sends events.
            mouseWheel(field, 20, 10, 0, 120)
            mouseWheel(field, 20, 10, 120, 0)
            mouseWheel(field, 20, 10, 0, -120)
            mouseWheel(field, 20, 10, 0, -15)
            mouseWheel(field, 20, 10, 0, -15)
            compare(model.calls, ["terminal.recent.previous(newer)", "terminal.recent.previous(older)",
                                  "terminal.recent.next(older)", "terminal.recent.next(newer)",
                                  "terminal.recent.next(newer)"])
            compare(field.text, "newer")
            compare(MainModel.sent, [], "walking sends nothing")
        }

        // The cell opens the choice once, leaves an open choice alone and
        // takes the place of another panel; it does not take the focus.
        function test_signCell() {
            model.set("terminal.endLine.name", "Line end")
            model.set("terminal.endLine.values", ["None", "CR", "LF", "CR LF", "Custom"])
            model.set("terminal.endLine.index", 3)
            const item = line(false)
            const field = command(item)
            const cell = sign(item)
            verify(cell)
            compare(cell.value, "CR LF")
            mouseClick(cell)
            compare(stack.depth, 2)
            verify(stack.currentItem.model === model.root.terminal.endLine)
            verify(!cell.activeFocus, "the cell does not take the focus")
            const page = stack.currentItem
            mouseClick(cell)
            compare(stack.depth, 2)
            verify(stack.currentItem === page, "the open choice stays")

            stack.pop()
            stack.push(stackComponent)
            compare(stack.depth, 2)
            mouseClick(cell)
            compare(stack.depth, 2)
            verify(stack.currentItem.model === model.root.terminal.endLine, "the other panel gave way")
        }

        // The line-end group is 80 wide, 128 with the custom field; the
        // command field narrows by as much.
        function test_customSign() {
            model.returns("terminal.endLine.fullString", "")
            const item = line(false)
            const field = command(item)
            const group = find(item, (i) => i.model === model.root.terminal.endLine && i.stack !== undefined
                                            && i.props === undefined)
            verify(group)
            compare(group.width, 80)
            const narrow = field.width
            const custom = find(group, (i) => i.setValue !== undefined)
            verify(!custom.visible)
            model.set("terminal.endLine.isCustomSign", true)
            model.set("terminal.endLine.customSign", "#")
            compare(group.width, 128)
            compare(field.width, narrow - 48)
            verify(custom.visible)
            compare(custom.text, "#")

            // Committing unchanged text writes nothing; a new text is written.
            model.clearCalls()
            custom.forceActiveFocus()
            keyClick(Qt.Key_Return)
            compare(model.calls, [])
            custom.selectAll()
            keyClick(Qt.Key_Delete)
            keyClick(Qt.Key_Asterisk)
            keyClick(Qt.Key_Return)
            compare(model.calls, ["terminal.endLine.customSign=*"])
        }

        // The desktop row from the right: 8, Send 160, 4, "+++", 16, the
        // line-end cell, 16, the field from 8.
        function test_desktopGeometry() {
            const item = line(false)
            compare(item.height, 50)
            const send = button(item, "Send")
            const pluses = button(item, "+++")
            const group = find(item, (i) => i.model === model.root.terminal.endLine && i.props === undefined)
            const field = command(item)
            compare(send.width, 160)
            compare(send.height, 50)
            compare(send.x + send.width, item.width - 8)
            compare(pluses.x + pluses.width, send.x - 4)
            compare(pluses.height, 50)
            compare(group.x + group.width, pluses.x - 16)
            compare(field.x, 8)
            compare(field.x + field.width, group.x - 16)
            compare(field.height, 42)
            compare(field.y, 4)
        }

        // Portrait: the field alone in the first row, 8 from both edges; the
        // rest in the second; Send 120; no focus on Android.
        function test_portrait() {
            root.android = true
            root.mobilePortrait = true
            root.landscape = false
            const item = line(true)
            const field = command(item)
            verify(!field.activeFocus, "no focus on Android")
            const first = field.parent
            compare(first.height, 49)
            compare(field.x, 8)
            compare(field.x + field.width, first.width - 8)
            compare(field.height, 41)
            const send = button(item, "Send")
            compare(send.width, 120)
            const second = send.parent
            compare(second.y, 51)
            compare(second.height, 49)
            verify(second !== first)
            verify(button(item, "+++").parent === second)
        }
    }
}
