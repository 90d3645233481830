import QtQuick
import QtTest
import Kit
import "qrc:/main/Qml/Components/Toolbar" as CToolbar
import "qrc:/main/Qml/Toolbar" as Toolbar

// The icon page button under both of its paths.
Harness {
    id: root

    Component {
        id: barComponent
        Rectangle {
            property alias button: button
            width: 300
            height: 46
            color: "white"
            CToolbar.PageButton {
                id: button
                property int clicks: 0
                anchors.left: parent.left
                anchors.leftMargin: 10
                srcUp: "qrc:/assets/deleteU.svg"
                srcFocus: "qrc:/assets/deleteF.svg"
                onClicked: clicks++
            }
        }
    }

    Component {
        id: secondPathComponent
        Rectangle {
            property alias button: button
            width: 300
            height: 46
            Toolbar.PageButton {
                id: button
                srcUp: "qrc:/assets/eraseU.svg"
                srcFocus: "qrc:/assets/eraseF.svg"
                srcDisable: "qrc:/assets/eraseX.svg"
            }
        }
    }

    TestCase {
        name: "PageButton"
        when: windowShown

        function init() {
            root.reset()
        }

        function icon(button) {
            return String(button.children[0].source)
        }

        function test_geometry_data() {
            return [ { tag: "Components/Toolbar", component: barComponent },
                     { tag: "Toolbar", component: secondPathComponent } ]
        }

        function test_geometry(data) {
            const bar = createTemporaryObject(data.component, root.contentItem)
            const button = bar.button
            fuzzyCompare(button.height, 36.8, 1e-9)
            fuzzyCompare(button.width, 36.8, 1e-9)
            fuzzyCompare(button.y, 4.6, 1e-9)
            fuzzyCompare(button.children[0].width, 30.8, 1e-9)
            compare(button.radius, 6)
            compare(button.border.width, 2)
            compare(String(button.color), "#4a9af5")
            compare(String(button.border.color), "#deedff")
            compare(button.children[0].status, Image.Ready)
        }

        function test_hoverAndClick() {
            const button = createTemporaryObject(barComponent, root.contentItem).button
            compare(icon(button), "qrc:/assets/deleteU.svg")
            mouseMove(button, 10, 10)
            compare(icon(button), "qrc:/assets/deleteF.svg")
            mouseClick(button)
            compare(button.clicks, 1)
            mouseMove(button.parent, 200, 20)
            compare(icon(button), "qrc:/assets/deleteU.svg")
        }

        function test_disabledWithIcon() {
            const button = createTemporaryObject(secondPathComponent, root.contentItem).button
            button.enabled = false
            compare(icon(button), "qrc:/assets/eraseX.svg")
            compare(String(button.color), "#d3d3d3")
            compare(String(button.border.color), "#bfbfbf")
            mouseMove(button, 10, 10)
            compare(icon(button), "qrc:/assets/eraseX.svg", "the icon does not follow the pointer")
            button.enabled = true
            compare(icon(button), "qrc:/assets/eraseU.svg")
        }

        function test_disabledWithoutIcon() {
            const button = createTemporaryObject(barComponent, root.contentItem).button
            mouseMove(button, 10, 10)
            button.enabled = false
            compare(icon(button), "qrc:/assets/deleteF.svg", "keeps what it showed")
            mouseClick(button)
            compare(button.clicks, 0, "a disabled button emits nothing")
            button.disableAsPressed = true
            compare(String(button.color), "#deedff")
            compare(String(button.border.color), "#4a9af5")
        }

        function test_iconRules() {
            const button = createTemporaryObject(barComponent, root.contentItem).button
            mouseMove(button, 10, 10)
            button.srcUp = "qrc:/assets/eraseU.svg"
            compare(icon(button), "qrc:/assets/deleteF.svg", "under the pointer the focus icon stays")
            button.srcFocus = "qrc:/assets/eraseF.svg"
            compare(icon(button), "qrc:/assets/eraseF.svg")
            mouseMove(button.parent, 200, 20)
            button.srcUp = "qrc:/assets/deleteU.svg"
            compare(icon(button), "qrc:/assets/deleteU.svg")
            button.enabled = false
            button.srcDisable = "qrc:/assets/deleteX.svg"
            compare(icon(button), "qrc:/assets/deleteX.svg", "a disabled icon given later shows at once")
        }
    }
}
