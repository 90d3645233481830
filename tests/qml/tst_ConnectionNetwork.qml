import QtQuick
import QtTest
import Kit
import "content/Find.js" as Find

// The network editor over the real connection model: its heights with the
// proxy off and on, the write-back of every edit, hidden passwords, and
// descriptions that never show a login or a password.
Harness {
    id: root

    ConnectionPeer { id: peer }

    TestCase {
        name: "ConnectionNetwork"
        when: windowShown

        function init() {
            root.reset()
            peer.reset()
        }

        function makeEditor() {
            const component = Qt.createComponent("qrc:/main/Qml/Connection/Network.qml")
            compare(component.status, Component.Ready, component.errorString())
            const editor = createTemporaryObject(component, root.contentItem, { modelPort: peer.model.port })
            verify(editor !== null)
            return editor
        }

        // The fields of the editor in screen order: host, port, login,
        // password, then the proxy's four.
        function fields(editor) {
            return Find.all(editor, o => ("passwordEye" in o))
        }

        function proxyBlock(editor) {
            return Find.having(editor, "lastChild")
        }

        function toggleOf(editor) {
            return Find.having(proxyBlock(editor), "switchCheckedHandleColor")
        }

        function type(field, text) {
            field.forceActiveFocus()
            field.selectAll()
            for (const character of text)
                keyClick(character)
        }

        function test_heights() {
            const editor = makeEditor()
            const toggle = toggleOf(editor)
            compare(editor.height, 4 * 42 + 16 + toggle.height, "proxy off: rows and the switch")
            mouseClick(toggle)
            const frame = Find.item(proxyBlock(editor), o => o.border !== undefined && o.border.color !== undefined
                                                             && o.radius === 2)
            verify(frame.visible)
            compare(frame.height, 178)
            compare(frame.border.width, 1)
            compare(frame.border.color, Qt.color("#cccccc"))
            compare(frame.y, toggle.height + 6)
            compare(editor.height, 4 * 42 + 16 + toggle.height + 6 + 178)
            const inner = fields(frame)
            compare(inner.length, 4)
            compare(inner[0].parent.mapToItem(frame, 0, 0).y, 6, "rows start 6 below the frame's top")
        }

        function test_eachClickWritesEnableOnce() {
            const editor = makeEditor()
            const proxy = peer.model.port.proxy
            const spy = createTemporaryObject(signalSpy, root, { target: proxy, signalName: "enableChanged" })
            mouseClick(toggleOf(editor))
            compare(spy.count, 1)
            verify(proxy.enable)
            type(fields(editor)[4], "10.0.0.9")
            mouseClick(toggleOf(editor))
            mouseClick(toggleOf(editor))
            compare(spy.count, 3)
            compare(fields(editor)[4].text, "10.0.0.9", "switching off and on keeps the proxy values")
        }

        function test_editsReachModel_data() {
            return [
                { tag: "host", row: 0, typed: "127.0.0.1", object: "network", property: "host" },
                { tag: "port", row: 1, typed: "80a", object: "network", property: "port" },
                { tag: "login", row: 2, typed: "surveyor", object: "network", property: "login" },
                { tag: "password", row: 3, typed: "s3cret", object: "network", property: "password" },
                { tag: "proxy host", row: 4, typed: "proxy.local", object: "proxy", property: "host" },
                { tag: "proxy password", row: 7, typed: "pw", object: "proxy", property: "password" },
            ]
        }

        function test_editsReachModel(data) {
            const editor = makeEditor()
            mouseClick(toggleOf(editor))
            type(fields(editor)[data.row], data.typed)
            compare(peer.model.port[data.object][data.property], data.typed)
        }

        function test_pastedControlCharactersDropped() {
            const editor = makeEditor()
            const host = fields(editor)[0]
            host.forceActiveFocus()
            Clipboard.text = "rtk.\texample\n.org"
            keySequence(StandardKey.Paste)
            compare(peer.model.port.network.host, "rtk.example.org")
        }

        function test_passwordsHidden() {
            const editor = makeEditor()
            mouseClick(toggleOf(editor))
            const all = fields(editor)
            for (const row of [3, 7]) {
                compare(all[row].echoMode, TextInput.Password, "row " + row)
                verify(all[row].passwordEye)
            }
            for (const row of [0, 1, 2, 4, 5, 6])
                compare(all[row].echoMode, TextInput.Normal, "row " + row)
            // The eye shows the text on demand.
            const eye = Find.item(all[3], o => o.field === all[3])
            mouseClick(eye)
            compare(all[3].echoMode, TextInput.Normal)
        }

        function test_descriptionHasNoCredentials() {
            const editor = makeEditor()
            mouseClick(toggleOf(editor))
            const all = fields(editor)
            const typed = ["rtk.example.org", "2101", "SurveyorLogin", "Pa55word",
                           "127.0.0.1", "3128", "ProxyLogin", "Pr0xyPass"]
            for (let i = 0; i < typed.length; ++i)
                type(all[i], typed[i])
            peer.model.source = 2
            peer.model.updateNew()
            const text = peer.model.newConnect
            verify(text.indexOf("rtk.example.org") >= 0, text)
            for (const secret of ["SurveyorLogin", "Pa55word", "ProxyLogin", "Pr0xyPass"])
                verify(text.indexOf(secret) < 0, "description shows " + secret)
        }
    }

    Component {
        id: signalSpy

        SignalSpy {}
    }
}
