import QtQuick
import QtTest
import Kit
import "qrc:/main/Qml" as V

// Views take their Android branches from the window's `android` flag, so
// that a test can turn them on.
Harness {
    id: root

    Component {
        id: toolbarComponent
        V.Toolbar {}
    }

    TestCase {
        name: "AndroidFlag"
        when: windowShown

        function init() { root.reset() }

        function test_toolbarFollowsTheFlag() {
            const toolbar = createTemporaryObject(toolbarComponent, root.contentItem)
            compare(toolbar.android, false)
            compare(toolbar.height, 70)
            compare(toolbar.marginHor, 20)
            root.android = true
            compare(toolbar.android, true)
            compare(toolbar.height, 60)
            compare(toolbar.marginHor, 6)
        }
    }
}
