import QtQuick
import QtTest
import QtQuick.Controls.Material
import communication.Model
import Kit
import "qrc:/main/Qml" as V

// The status line of the window and the logging indicator beside it.
Harness {
    id: root

    Component {
        id: barComponent
        V.StatusBar {
            width: 1000
            modelLogging: CommunicationModel.loggingModel
        }
    }

    TestCase {
        name: "StatusBar"
        when: windowShown

        readonly property var logging: CommunicationModel.loggingModel

        function init() {
            root.reset()
        }

        function parts(bar) {
            const box = bar.children[0]
            const items = box.contentItem.children
            let text = null
            let indicator = null
            for (let i = 0; i < items.length; ++i) {
                if (items[i].model !== undefined)
                    indicator = items[i]
                else if (items[i].text !== undefined)
                    text = items[i]
            }
            return { box: box, text: text, indicator: indicator }
        }

        function test_layout() {
            const bar = createTemporaryObject(barComponent, root.contentItem)
            const p = parts(bar)
            compare(bar.height, 50)
            compare(p.box.x, 1)
            compare(p.box.y, 0)
            compare(p.box.width, 998)
            compare(p.box.height, 48)
            compare([p.box.leftPadding, p.box.rightPadding, p.box.topPadding, p.box.bottomPadding], [1, 2, 2, 2])
            compare(p.box.Material.elevation, 1)
            compare(p.text.width, p.box.availableWidth)
            compare(p.text.height, p.box.availableHeight)
            verify(p.text.font.bold)
            compare(p.text.font.pointSize, 12)
            verify(!p.indicator.visible)
        }

        function test_colours_data() {
            return [
                { tag: "error", steps: [["error", "x"]], text: "x", colour: "#ff0000" },
                { tag: "message", steps: [["message", "y"]], text: "y", colour: "#0000ff" },
                { tag: "a message after an error", steps: [["error", "x"], ["message", "y"]], text: "y",
                  colour: "#0000ff" },
                { tag: "an error after a message", steps: [["message", "y"], ["error", "x"]], text: "x",
                  colour: "#ff0000" },
                { tag: "an error cleared, then a message", steps: [["error", "x"], ["click"], ["message", "y"]],
                  text: "y", colour: "#0000ff" },
            ]
        }

        // The window writes `message` and `error` together; a click clears.
        function test_colours(data) {
            const bar = createTemporaryObject(barComponent, root.contentItem)
            const text = parts(bar).text
            for (const step of data.steps) {
                if (step[0] === "click") {
                    mouseClick(text)
                    compare(bar.message, "")
                } else {
                    bar.message = step[1]
                    bar.error = step[0] === "error"
                }
            }
            compare(text.text, data.text)
            compare(String(text.color), data.colour)
        }

        function test_clickClears() {
            const bar = createTemporaryObject(barComponent, root.contentItem)
            const text = parts(bar).text
            bar.message = "Connection refused"
            bar.error = true
            mouseClick(text)
            compare(text.text, "")
            verify(bar.error, "kept until the next text")
            mouseClick(text)
            compare(bar.message, "", "a click on an empty line changes nothing")
        }

        function test_longTextTwoLines() {
            const bar = createTemporaryObject(barComponent, root.contentItem)
            const text = parts(bar).text
            bar.message = "A suitable receiver was not found ".repeat(12)
            verify(text.truncated)
            compare(text.lineCount, 2)
            compare(text.elide, Text.ElideRight)
        }

        function test_loggingIndicator() {
            const bar = createTemporaryObject(barComponent, root.contentItem)
            const p = parts(bar)
            const full = p.box.availableWidth
            logging.fileName = "raw.txt"
            logging.fileSize = "12 B"
            logging.active = true
            verify(p.indicator.visible)
            compare(p.indicator.model, logging)
            fuzzyCompare(p.indicator.width, full * 0.2, 0.001)
            compare(p.indicator.height, p.box.availableHeight)
            fuzzyCompare(p.indicator.x + p.indicator.width, full, 0.001)
            fuzzyCompare(p.text.width, full * 0.8, 0.001)
            logging.active = false
            verify(!p.indicator.visible)
            compare(p.text.width, full)
        }
    }
}
