import QtQuick
import QtTest
import Enums
import Kit
import "content/Find.js" as Find
import "receiverParams/Fixture.js" as F
import "qrc:/main/Qml/Razero" as Razero

// The receiver parameters page over the real receiver model: what reaches
// the receiver for each page event and user action, and what the page
// shows for the receiver's answers.
Harness {
    id: root

    readonly property int pageParams: Enums.LastActivePage.ReceiverParams
    readonly property var receiver: peer.model

    ReceiverPeer { id: peer }

    Component {
        id: pageComponent
        Razero.ReceiverParams {}
    }

    TestCase {
        id: test
        name: "ReceiverParams"
        when: windowShown

        function init() {
            root.reset()
            peer.reset()
            peer.attach(root.mainModel)
            root.communicationModel.razeroModel = peer.model
        }

        function cleanup() {
            peer.attach(null)
        }

        function makePage(connected) {
            root.modelMainToolbar.lastActivePage = root.pageParams
            if (connected !== false)
                root.mainModel.connectDevice()
            const page = createTemporaryObject(pageComponent, root.contentItem)
            verify(page !== null)
            waitForRendering(page)
            return page
        }

        function test_smoke() {
            const page = makePage()
            wait(200)
            console.log(JSON.stringify(peer.sent))
        }
    }
}
