import QtQuick
import QtQuick.Controls.Material
import QtTest
import Kit
import "qrc:/main/Qml/Components" as C
import "qrc:/main/Qml/Components/TextField" as CTextField

// Text fields (filter, eye, commit rules) and the editable parameter rows.
Harness {
    id: root

    QtObject {
        id: holder
        property string text: ""
        property var number: 5
    }

    RecordingText {
        id: secret
        name: "Password"
        value: "hunter2"
    }

    RecordingText {
        id: host
        name: "Host"
        value: "caster.example"
    }

    Component {
        id: fieldComponent
        C.TextField {
            width: 200
            value: holder.text
        }
    }

    Component {
        id: field2Component
        C.TextField2 {
            width: 200
            value: holder.number
        }
    }

    Component {
        id: acceptedComponent
        CTextField.Accepted {
            property int commits: 0
            width: 200
            value: holder.text
            onSetValue: {
                commits++
                holder.text = text
            }
        }
    }

    Component {
        id: accepted2Component
        CTextField.Accepted2 {
            property int commits: 0
            width: 200
            value: holder.number
            onSetValue: commits++
        }
    }

    Component {
        id: editedComponent
        CTextField.Edited {
            width: 200
            value: ""
        }
    }

    Component {
        id: paramComponent
        CTextField.Param {
            property var checked: []
            property int valids: 0
            width: 300
            onCheckValid: text => checked.push(text)
            onValid: valids++
        }
    }

    Component {
        id: param2Component
        CTextField.Param2 {
            property var checked: []
            property int valids: 0
            width: 300
            onCheckValid: text => checked.push(text)
            onValid: valids++
        }
    }

    Component {
        id: otherFocus
        Rectangle {
            width: 10
            height: 10
            focus: true
        }
    }

    TestCase {
        name: "TextField"
        when: windowShown

        function init() {
            root.reset()
            holder.text = ""
            holder.number = 5
            secret.value = "hunter2"
            host.value = "caster.example"
            host.accept = true
            secret.clearCalls()
            host.clearCalls()
            Log.clear()
        }

        function type(text) {
            for (const character of text)
                keyClick(character)
        }

        function paste(field, text, position) {
            field.forceActiveFocus()
            field.cursorPosition = position
            Clipboard.text = text
            keySequence(StandardKey.Paste)
        }

        function eyeOf(field) {
            for (let i = 0; i < field.children.length; ++i) {
                if (field.children[i].field === field)
                    return field.children[i]
            }
            return null
        }

        function test_pasteFilter_data() {
            return [
                { tag: "line break into an empty field", start: "", at: 0, paste: "ab\ncd", text: "abcd", cursor: 4 },
                { tag: "at the start of three characters", start: "xyz", at: 0, paste: "ab\ncd", text: "abcdxyz", cursor: 5 },
                { tag: "tab and delete", start: "", at: 0, paste: "a\tb\u007fc", text: "abc", cursor: 3 },
                { tag: "C1 controls stay", start: "", at: 0, paste: "a\u0085b", text: "a\u0085b", cursor: 3 },
            ]
        }

        function test_pasteFilter(data) {
            for (const component of [fieldComponent, field2Component]) {
                holder.text = data.start
                holder.number = data.start
                const field = createTemporaryObject(component, root.contentItem)
                compare(field.text, data.start)
                paste(field, data.paste, data.at)
                compare(field.text, data.text)
                compare(field.cursorPosition, data.cursor)
            }
        }

        function test_followsValueAfterFilter() {
            const field = createTemporaryObject(fieldComponent, root.contentItem)
            paste(field, "ab\ncd", 0)
            compare(field.text, "abcd")
            holder.text = "from the model"
            compare(field.text, "from the model", "the field still follows its value")
        }

        function test_looks() {
            const field = createTemporaryObject(fieldComponent, root.contentItem)
            compare(field.height, 42)
            compare(field.font.pointSize, 12)
            compare(field.horizontalAlignment, TextInput.AlignRight)
            compare(field.leftPadding, 1)
            compare(field.rightPadding, 4)
            compare(String(field.Material.accent), "#2178dc")
            compare(String(field.Material.background), "#ffffff")
            compare(eyeOf(field).item, null, "no eye unless asked for")
        }

        function test_eye() {
            const field = createTemporaryObject(field2Component, root.contentItem, { passwordEye: true })
            holder.number = "secret"
            const eye = eyeOf(field)
            verify(eye.item !== null)
            compare(eye.height, 21)
            compare(eye.width, 21)
            compare(field.rightPadding, 25)
            compare(field.echoMode, TextInput.Normal)
            compare(String(eye.item.source), "qrc:/assets/eyeOff")
            compare(eye.item.status, Image.Ready)
            mouseClick(eye.item)
            compare(field.echoMode, TextInput.Password)
            compare(String(eye.item.source), "qrc:/assets/eye")
            compare(eye.item.status, Image.Ready)
            field.enabled = false
            compare(String(eye.item.source), "qrc:/assets/eyeX")
            mouseClick(eye.item)
            compare(field.echoMode, TextInput.Password, "a disabled eye ignores clicks")
            field.enabled = true
            mouseClick(eye.item)
            field.enabled = false
            compare(String(eye.item.source), "qrc:/assets/eyeOffX")
        }

        function test_acceptedCommit() {
            holder.text = "abc"
            const field = createTemporaryObject(acceptedComponent, root.contentItem)
            field.forceActiveFocus()
            keyClick(Qt.Key_Return)
            compare(field.commits, 0, "unchanged text commits nothing")
            field.cursorPosition = 3
            type("d")
            keyClick(Qt.Key_Return)
            compare(field.commits, 1)
        }

        function test_acceptedIntermediate() {
            holder.text = "100"
            const field = createTemporaryObject(acceptedComponent, root.contentItem)
            field.validator = Qt.createQmlObject("import QtQuick; IntValidator { bottom: 0; top: 4095 }", field)
            field.forceActiveFocus()
            field.selectAll()
            type("5000")
            compare(field.text, "5000")
            keyClick(Qt.Key_Return)
            compare(field.commits, 0, "intermediate text is never committed")
        }

        // A number never equals its text: every edit the user finishes with
        // another text commits, once; a finish with nothing typed, or with
        // the text shown typed again, commits nothing.
        function test_accepted2NumberCommitsEveryTypedEdit() {
            const field = createTemporaryObject(accepted2Component, root.contentItem)
            compare(field.text, "5")
            field.forceActiveFocus()
            keyClick(Qt.Key_Return)
            compare(field.commits, 0, "nothing typed")
            field.selectAll()
            type("5")
            keyClick(Qt.Key_Return)
            compare(field.commits, 0, "the text shown typed again")
            field.selectAll()
            type("6")
            keyClick(Qt.Key_Return)
            compare(field.commits, 1)
            keyClick(Qt.Key_Enter)
            compare(field.commits, 1, "committed once")
            field.selectAll()
            type("5")
            keyClick(Qt.Key_Enter)
            compare(field.commits, 2, "a number never equals its text")
        }

        function test_hiddenWhileFocused_data() {
            return [
                { tag: "acceptable text commits", typed: "42", commits: 1, text: "42" },
                { tag: "intermediate text returns to the value", typed: "5000", commits: 0, text: "100" },
            ]
        }

        function test_hiddenWhileFocused(data) {
            holder.text = "100"
            const field = createTemporaryObject(acceptedComponent, root.contentItem)
            field.validator = Qt.createQmlObject("import QtQuick; IntValidator { bottom: 0; top: 4095 }", field)
            field.forceActiveFocus()
            field.selectAll()
            type(data.typed)
            field.visible = false
            compare(field.commits, data.commits)
            compare(field.text, data.text)
            field.visible = true
            compare(field.commits, data.commits, "showing an unchanged field again commits nothing more")
        }

        function test_edited() {
            const field = createTemporaryObject(editedComponent, root.contentItem)
            field.forceActiveFocus()
            type("ab")
            compare(field.value, "ab")
            paste(field, "c\nd", 2)
            compare(field.value, "abcd", "the value gets the filtered text")
        }

        function test_paramDefaults() {
            const row = createTemporaryObject(paramComponent, root.contentItem, { param: host })
            const field = row.children[1]
            compare(row.height, 42)
            // The field takes 0.3 of the row, more where its value needs it
            // ("caster.example"), up to the room the name leaves.
            verify(field.width >= 90, field.width)
            verify(field.contentWidth <= field.width - field.leftPadding - field.rightPadding, "the whole value shows")
            compare(field.x + field.width, 300)
            compare(row.children[0].width, field.x - 4)
            compare(row.children[0].lineCount, 1)
            compare(row.children[0].text, "Host")
            compare(field.text, "caster.example")
            compare(field.validator, null)
            compare(field.inputMask, "")
            compare(field.maximumLength, 32767)
            compare(field.echoMode, TextInput.Normal)
        }

        // A value wider than the room its name leaves (the modem's pass
        // phrase on the least window) goes below the name on the row's
        // whole width; one that fits stays beside it.
        function test_paramStacks_data() {
            return [
                { tag: "fits", width: 300, name: "Pass phrase", value: "RZ-M1-SURVEY-BASE", stacked: false },
                { tag: "least window", width: 180, name: "Pass phrase", value: "RZ-M1-SURVEY-BASE", stacked: true },
                { tag: "least window, Russian", width: 180, name: "Имя удаленного устройства", value: "base-station-north", stacked: true },
                { tag: "least window, short", width: 180, name: "PIN", value: "1234", stacked: false },
            ]
        }

        function test_paramStacks(data) {
            const row = createTemporaryObject(paramComponent, root.contentItem,
                                              { param: { name: data.name, value: data.value }, width: data.width })
            const name = row.children[0]
            const field = row.children[1]
            compare(field.text, data.value)
            compare(row.stacked, data.stacked)
            compare(row.height, data.stacked ? 2 * 42 : 42)
            verify(field.contentWidth <= field.width - field.leftPadding - field.rightPadding,
                   "the whole value shows: " + field.contentWidth + " px in " + field.width + " px")
            verify(!name.truncated, "the name shows whole")
            compare(field.x + field.width, data.width)
            if (data.stacked) {
                compare(name.y, 0)
                compare(field.y, 42)
            } else {
                verify(name.x + name.width <= field.x + 0.5, "the name ends before the field")
            }
        }

        function test_paramCommit() {
            const row = createTemporaryObject(paramComponent, root.contentItem, { param: host })
            const field = row.children[1]
            field.forceActiveFocus()
            keyClick(Qt.Key_Return)
            compare(row.valids, 0, "unchanged text writes nothing")
            compare(host.callCount("value"), 0)
            field.cursorPosition = field.text.length
            type("s")
            compare(row.checked, ["caster.examples"])
            keyClick(Qt.Key_Return)
            compare(row.valids, 1)
            compare(host.value, "caster.examples")
        }

        function test_paramRestoreKeepsFollowing_data() {
            return [ { tag: "Param", component: paramComponent }, { tag: "Param2", component: param2Component } ]
        }

        // A reading that comes while the user is still at the field shows
        // once the field is left.
        function test_paramRestoreKeepsFollowing(data) {
            const row = createTemporaryObject(data.component, root.contentItem, { param: host })
            const field = row.children[1]
            const other = createTemporaryObject(otherFocus, root.contentItem)
            field.forceActiveFocus()
            field.selectAll()
            type("bad")
            row.outOfBounds()
            compare(field.text, "caster.example")
            host.value = "new.example"
            compare(field.text, "caster.example", "the user is still at the field")
            other.forceActiveFocus()
            compare(field.text, "new.example", "a new reading still reaches the field")
            host.value = "newer.example"
            compare(field.text, "newer.example")
        }

        function test_param2NumberCommitsEveryEdit() {
            const param = { name: "Port", value: 2101 }
            const row = createTemporaryObject(param2Component, root.contentItem, { param: param })
            const field = row.children[1]
            compare(field.text, "2101")
            field.forceActiveFocus()
            keyClick(Qt.Key_Return)
            compare(row.valids, 0, "nothing typed")
            field.cursorPosition = field.text.length
            keyClick(Qt.Key_Backspace)
            type("2")
            keyClick(Qt.Key_Return)
            compare(row.valids, 1)
            compare(row.param.value, "2102", "a commit writes a string")
        }

        // A parameter that keeps its value when written (a receiver that
        // refuses it) and announces it again, unchanged: the field shows it
        // as soon as what the user typed is committed, never over what the
        // user is typing, and commits what was typed once; leaving the
        // field, hiding it or clicking into it again writes nothing more.
        function test_paramCommitsTypedTextOnce_data() {
            return [ { tag: "Param", component: paramComponent }, { tag: "Param2", component: param2Component } ]
        }

        function test_paramCommitsTypedTextOnce(data) {
            host.accept = false
            const row = createTemporaryObject(data.component, root.contentItem, { param: host })
            const field = row.children[1]
            const other = createTemporaryObject(otherFocus, root.contentItem)
            field.forceActiveFocus()
            field.selectAll()
            type("refused")
            // Announced while the user types: the typed text stays.
            host.valueChanged()
            compare(field.text, "refused")
            keyClick(Qt.Key_Return)
            compare(row.valids, 1)
            // (Qt 6.4 writes a row's object twice where another row of its
            // kind was given a map: the writes are counted by the row.)
            verify(host.calls.length > 0 && host.calls.every(c => c === "value=refused"), host.calls)
            compare(field.text, "refused", "the text just typed until the answer")
            host.valueChanged()
            compare(field.text, "caster.example", "the value kept, announced again")
            other.forceActiveFocus()
            field.forceActiveFocus()
            field.visible = false
            field.visible = true
            other.forceActiveFocus()
            compare(row.valids, 1, "nothing typed since")
            compare(field.text, "caster.example")
            // Typed again, it is written again.
            field.forceActiveFocus()
            field.selectAll()
            type("refused")
            other.forceActiveFocus()
            compare(row.valids, 2)
            verify(host.calls.every(c => c === "value=refused"), host.calls)
            host.accept = true
        }

        // A value given while the user types waits: text the validator does
        // not accept stays when the focus leaves (the row's user says what
        // is wrong with it) and gives way to the latest value when the
        // field is hidden; then the field follows its value again.
        function test_valueWaitsForTheTyping() {
            holder.text = "100"
            const field = createTemporaryObject(acceptedComponent, root.contentItem)
            const other = createTemporaryObject(otherFocus, root.contentItem)
            field.validator = Qt.createQmlObject("import QtQuick; IntValidator { bottom: 0; top: 4095 }", field)
            field.forceActiveFocus()
            field.selectAll()
            type("5000")
            holder.text = "200"
            compare(field.text, "5000", "typing")
            other.forceActiveFocus()
            compare(field.text, "5000", "left as typed")
            field.forceActiveFocus()
            field.visible = false
            compare(field.text, "200")
            compare(field.commits, 0)
            field.visible = true
            holder.text = "300"
            compare(field.text, "300")
        }

        // The writes that reached `model`, each once (Qt 6.4 may write a
        // row's object twice, see above).
        function writes(model) {
            return model.calls.filter((call, i) => call !== model.calls[i - 1])
        }

        // The user writes 300, which the receiver refuses; before its answer
        // the user acts in the field again to write the next value, and the
        // answer (the value kept, announced again) comes between that act
        // and the first key: the text, caret and selection stay as the user
        // left them, and what is written next is exactly what the user
        // typed.
        function test_reportWaitsForTheEdit_data() {
            const acts = [
                { tag: "a click giving the focus", act: "click", selectAfter: true, typed: "400", text: "400" },
                { tag: "Ctrl+A in the field still focused", act: "select all key", typed: "400", text: "400" },
                { tag: "a selection", act: "select all", typed: "400", text: "400" },
                { tag: "a key moving the caret", act: "home", typed: "4", text: "4300" },
            ]
            const rows = []
            for (const kind of [{ name: "Param", component: paramComponent },
                                { name: "Param2", component: param2Component }]) {
                for (const act of acts)
                    rows.push(Object.assign({}, act, { tag: kind.name + ", " + act.tag, component: kind.component }))
            }
            return rows
        }

        function test_reportWaitsForTheEdit(data) {
            host.accept = false
            const row = createTemporaryObject(data.component, root.contentItem, { param: host })
            const field = row.children[1]
            const other = createTemporaryObject(otherFocus, root.contentItem)
            field.forceActiveFocus()
            field.selectAll()
            type("300")
            keyClick(Qt.Key_Return)
            compare(field.text, "300")
            if (data.act === "click") {
                other.forceActiveFocus()
                mouseClick(field, field.width / 2, field.height / 2)
                verify(field.activeFocus)
            } else if (data.act === "select all key") {
                keySequence(StandardKey.SelectAll)
            } else if (data.act === "select all") {
                field.selectAll()
            } else {
                keyClick(Qt.Key_Home)
            }
            const left = [field.text, field.cursorPosition, field.selectionStart, field.selectionEnd]
            host.valueChanged()
            compare([field.text, field.cursorPosition, field.selectionStart, field.selectionEnd], left,
                    "the field as the user left it")
            if (data.selectAfter)
                keySequence(StandardKey.SelectAll)
            type(data.typed)
            keyClick(Qt.Key_Return)
            compare(field.text, data.text)
            // (Qt 6.4 may write a row's object twice, see above.)
            compare(host.calls.filter((call, i) => call !== host.calls[i - 1]), ["value=300", "value=" + data.text])
            host.accept = true
        }

        // Values reported during an edit wait for its end; the latest shows
        // when the edit ends without a write. A commit that writes leaves
        // the field to what the write reports.
        function test_editEndsWithTheLatestReport_data() {
            return [
                { tag: "left", end: "leave", text: "300", commits: 0 },
                { tag: "Return with nothing typed", end: "return", text: "300", commits: 0 },
                { tag: "hidden with the page", end: "hide", text: "300", commits: 0 },
                { tag: "a written commit", end: "type", text: "7", commits: 1 },
            ]
        }

        function test_editEndsWithTheLatestReport(data) {
            holder.text = "100"
            const field = createTemporaryObject(acceptedComponent, root.contentItem)
            const other = createTemporaryObject(otherFocus, root.contentItem)
            mouseClick(field, field.width / 2, field.height / 2)
            keySequence(StandardKey.SelectAll)
            holder.text = "200"
            holder.text = "300"
            compare(field.text, "100", "the edit goes on")
            compare(field.selectedText, "100")
            if (data.end === "leave") {
                other.forceActiveFocus()
            } else if (data.end === "return") {
                keyClick(Qt.Key_Return)
            } else if (data.end === "hide") {
                field.visible = false
            } else {
                type("7")
                keyClick(Qt.Key_Return)
            }
            compare(field.text, data.text)
            compare(field.commits, data.commits)
            compare(holder.text, data.commits ? "7" : "300")
            field.visible = true
            other.forceActiveFocus()
            holder.text = "400"
            compare(field.text, "400", "the field follows its value again")
            compare(field.commits, data.commits)
        }

        function test_param2RestoreLogsValues() {
            const row = createTemporaryObject(param2Component, root.contentItem, { param: host })
            row.outOfBounds()
            verify(Log.contains("caster.example caster.example"), Log.messages.join("\n"))
        }

        function test_passwordNeverLogged_data() {
            return [ { tag: "Param", component: paramComponent }, { tag: "Param2", component: param2Component } ]
        }

        function test_passwordNeverLogged(data) {
            const row = createTemporaryObject(data.component, root.contentItem, { param: secret, passwordMode: true })
            const field = row.children[1]
            compare(field.echoMode, TextInput.Password)
            compare(field.passwordMaskDelay, 300)
            const eye = eyeOf(field)
            verify(eye.item !== null, "a secret has the eye button")
            field.forceActiveFocus()
            field.selectAll()
            type("s3cr3t")
            keyClick(Qt.Key_Return)
            compare(secret.value, "s3cr3t")
            field.selectAll()
            type("0ther")
            row.outOfBounds()
            mouseClick(eye.item)
            compare(field.echoMode, TextInput.Normal)
            verify(!Log.contains("s3cr3t"), Log.messages.join("\n"))
            verify(!Log.contains("0ther"))
            verify(!Log.contains("hunter2"))
        }
    }
}
