import QtQuick
import QtTest

TestCase {
    name: "MainWindow"

    function test_loadsOffscreen() {
        const component = Qt.createComponent("qrc:/main/Qml/MainWindow.qml")
        compare(component.status, Component.Ready, component.errorString())
        const window = component.createObject(null, { visible: false })
        verify(window !== null)
        compare(window.title, "ViziziZIDU")
        window.destroy()
    }
}
