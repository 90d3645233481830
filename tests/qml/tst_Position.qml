import QtQuick
import QtQuick.Controls
import QtTest
import Kit
import "qrc:/main/Qml/Components" as C

// The geographic position editor over a position model that keeps the
// model's acceptance rules.
Harness {
    id: root

    RecordingPosition { id: position }

    Component {
        id: viewComponent
        StackView {
            id: stack
            property alias editor: editor
            anchors.fill: parent
            initialItem: Item {
                C.Position {
                    id: editor
                    width: 500
                    model: position
                    stack: stack
                }
            }
        }
    }

    TestCase {
        name: "Position"
        when: windowShown

        function init() {
            root.reset()
            position.lat.assign(10, 30, 0, 0)
            position.lon.assign(37, 0, 0, 0)
            position.alt = 150
            position.clearCalls()
            position.lat.clearCalls()
        }

        function geo(view) {
            return view.editor.children[0]
        }

        function row(view, coordinate) {
            return geo(view).children[coordinate === "lat" ? 0 : 1]
        }

        // A row holds the hemisphere cell, its parts side by side (degree,
        // minute, second) and its name; a part holds its unit sign and field.
        function part(view, coordinate, name) {
            const index = { degree: 0, minute: 1, second: 2 }[name]
            return row(view, coordinate).children[1].children[index]
        }

        function field(view, coordinate, name) {
            return part(view, coordinate, name).children[1]
        }

        function altitude(view) {
            return geo(view).children[2].children[1]
        }

        function enter(field, text) {
            field.forceActiveFocus()
            field.selectAll()
            for (const character of text)
                keyClick(character)
            keyClick(Qt.Key_Return)
        }

        function test_layout() {
            const view = createTemporaryObject(viewComponent, root.contentItem)
            compare(view.editor.height, 4 + 3 * 42)
            compare(geo(view).y, 4)
            const latitude = row(view, "lat")
            compare(latitude.children[2].text, "Latitude")
            compare(row(view, "lon").children[2].text, "Longitude")
            compare(geo(view).children[2].children[0].text, "Altitude, m")
            const hemisphere = latitude.children[0]
            compare(hemisphere.width, 30)
            compare(hemisphere.x + hemisphere.width, 500)
            compare(field(view, "lat", "second").width, 90)
            compare(field(view, "lat", "minute").width, 30)
            compare(field(view, "lat", "degree").width, 36)
            const second = part(view, "lat", "second")
            compare(second.mapToItem(latitude, second.width, 0).x, hemisphere.x - 2)
            const sign = second.children[0]
            compare(sign.text, "\"")
            compare(sign.width, 10)
            compare(sign.y, 6)
            compare(sign.x, 90 + 2)
            compare(part(view, "lat", "degree").children[0].text, "\u00b0")
            compare(part(view, "lat", "minute").children[0].text, "'")
            compare(field(view, "lat", "degree").text, "10")
            compare(field(view, "lat", "minute").text, "30")
            compare(field(view, "lat", "second").text, "0.000000")
            compare(altitude(view).text, "150.0000")
        }

        // On a narrow panel (the tools of the least window) every field
        // shows its whole number and every name keeps room for its words:
        // a coordinate's name goes above its fields where they leave it too
        // little, the fields narrow where they are wider than the panel (the
        // tools of the least window) and their numbers shrink, never below
        // three points under the label size, and the altitude's field takes
        // the room of its number.
        function test_narrowPanel_data() {
            return [
                { tag: "wide", width: 500, stacked: false, fit: 1 },
                { tag: "narrow", width: 300, stacked: false, fit: 1 },
                { tag: "tool column", width: 230, stacked: true, fit: 1 },
                { tag: "least window tools", width: 186, stacked: true, fit: (186 - 2 - 3 * 12) / 156 },
                { tag: "least window terminal tools", width: 176, stacked: true, fit: (176 - 2 - 3 * 12) / 156 },
            ]
        }

        function test_narrowPanel(data) {
            position.alt = 566.517
            position.lat.assign(89, 59, 59.999999, 0)
            position.lon.assign(179, 59, 59.999999, 0)
            const view = createTemporaryObject(viewComponent, root.contentItem)
            // Laid out wide first, then the window dragged smaller and wider
            // again while another page is shown: the names go above their
            // fields and back beside them.
            waitForRendering(view)
            view.visible = false
            for (const width of [500, 420, 340, 260, 186, 500, 230, 420, data.width]) {
                view.editor.width = width
                wait(20)
            }
            view.visible = true
            for (const coordinate of ["lat", "lon"])
                waitForItemPolished(row(view, coordinate).children[1])
            waitForRendering(view)
            compare(field(view, "lon", "degree").text, "179")
            compare(field(view, "lon", "second").text, "59.999999")
            for (const coordinate of ["lat", "lon"]) {
                const line = row(view, coordinate)
                const name = line.children[2]
                compare(line.height, data.stacked ? 2 * 42 : 42, coordinate)
                verify(name.width >= name.leastWidth, coordinate + " name " + name.width + " px")
                verify(!name.truncated, coordinate)
                compare(name.height, 42, coordinate + " name one cell high")
                compare(name.y, 0, coordinate + " name on the row's first line")
                for (const which of ["degree", "minute", "second"]) {
                    const box = field(view, coordinate, which)
                    const left = box.mapToItem(line, 0, 0).x
                    verify(left >= 0 && left + box.width <= line.width, coordinate + " " + which + " inside its row: " + left + " + " + box.width)
                    fuzzyCompare(box.width, { degree: 36, minute: 30, second: 90 }[which] * data.fit, 0.5,
                                 coordinate + " " + which + " width")
                    verify(box.contentWidth <= box.width - box.leftPadding - box.rightPadding + 1,
                           coordinate + " " + which + " shows its whole number: " + box.contentWidth + " px in " + box.width + " px")
                    verify(box.font.pointSize >= 12 - 3, coordinate + " " + which + " at " + box.font.pointSize + " points")
                    if (data.fit === 1)
                        compare(box.font.pointSize, 12, coordinate + " " + which + " at its full size")
                    compare(box.font.pointSize, field(view, coordinate, "degree").font.pointSize,
                            coordinate + " " + which + " at the row's one size")
                    const sign = part(view, coordinate, which).children[0]
                    verify(sign.mapToItem(line, sign.width, 0).x <= line.width, coordinate + " " + which + " sign")
                    verify(name.mapToItem(line, name.width, 0).x <= left || name.y + name.height <= box.mapToItem(line, 0, 0).y,
                           coordinate + " " + which + " beside or below the name")
                }
            }
            const alt = altitude(view)
            compare(alt.text, "566.5170")
            verify(alt.contentWidth <= alt.width - alt.leftPadding - alt.rightPadding,
                   "the whole altitude shows: " + alt.contentWidth + " px in " + alt.width + " px")
            verify(!geo(view).children[2].children[0].truncated)
        }

        function test_coordinateEntries_data() {
            return [
                { tag: "degrees at the bound", coordinate: "lat", part: "degree", text: "90",
                  degree: "90", minute: "0", second: "0.000000" },
                { tag: "latitude above the bound", coordinate: "lat", part: "degree", text: "91",
                  degree: "10", minute: "30", second: "0.000000" },
                { tag: "negative degrees", coordinate: "lat", part: "degree", text: "-5",
                  degree: "10", minute: "30", second: "0.000000" },
                { tag: "longitude above the bound", coordinate: "lon", part: "degree", text: "181",
                  degree: "37", minute: "0", second: "0.000000" },
                { tag: "minutes 60", coordinate: "lat", part: "minute", text: "60",
                  degree: "10", minute: "30", second: "0.000000" },
                { tag: "seconds just below 60", coordinate: "lat", part: "second", text: "59.999999",
                  degree: "10", minute: "30", second: "59.999999" },
                { tag: "seconds 60", coordinate: "lat", part: "second", text: "60",
                  degree: "10", minute: "30", second: "0.000000" },
                { tag: "seconds get six decimals", coordinate: "lat", part: "second", text: "1.5",
                  degree: "10", minute: "30", second: "1.500000" },
            ]
        }

        function test_coordinateEntries(data) {
            const view = createTemporaryObject(viewComponent, root.contentItem)
            enter(field(view, data.coordinate, data.part), data.text)
            compare(field(view, data.coordinate, "degree").text, data.degree)
            compare(field(view, data.coordinate, "minute").text, data.minute)
            compare(field(view, data.coordinate, "second").text, data.second)
        }

        function test_nothingAboveZeroAtTheBound() {
            const view = createTemporaryObject(viewComponent, root.contentItem)
            enter(field(view, "lat", "degree"), "90")
            enter(field(view, "lat", "minute"), "1")
            compare(field(view, "lat", "minute").text, "0")
            enter(field(view, "lat", "second"), "0.5")
            compare(field(view, "lat", "second").text, "0.000000")
            compare(position.lat.stored, 90)
        }

        function test_southStoresNegative() {
            const view = createTemporaryObject(viewComponent, root.contentItem)
            const hemisphere = row(view, "lat").children[0]
            compare(hemisphere.children[1].text, "N")
            mouseClick(hemisphere)
            tryCompare(view, "busy", false)
            compare(view.currentItem.name, "Direction")
            const list = view.currentItem.contentItem.children[0].children[1].item.children[0]
            compare(list.itemAtIndex(1).children[0].text, "South")
            mouseClick(list.itemAtIndex(1))
            tryCompare(view, "depth", 1)
            compare(hemisphere.children[1].text, "S")
            compare(position.lat.stored, -10.5)
            compare(field(view, "lat", "degree").text, "10")
            compare(field(view, "lat", "minute").text, "30")
            compare(field(view, "lat", "second").text, "0.000000")
        }

        function test_typingCommitsBeforeTheChoiceOpens() {
            const view = createTemporaryObject(viewComponent, root.contentItem)
            const degree = field(view, "lat", "degree")
            degree.forceActiveFocus()
            degree.selectAll()
            keyClick("2")
            keyClick("0")
            mouseClick(row(view, "lat").children[0])
            compare(position.lat.degree, 20)
            tryCompare(view, "depth", 2)
        }

        function test_altitude_data() {
            return [
                { tag: "bottom", text: "-1000", alt: -1000, error: false },
                { tag: "top", text: "10000", alt: 10000, error: false },
                { tag: "above", text: "10000.5", alt: 150, error: true },
                { tag: "below", text: "-1001", alt: 150, error: true },
                { tag: "fifth decimal", text: "1.23456", alt: 1.2345, error: false },
            ]
        }

        function test_altitude(data) {
            const view = createTemporaryObject(viewComponent, root.contentItem)
            enter(altitude(view), data.text)
            fuzzyCompare(position.alt, data.alt, 1e-9)
            if (data.error) {
                compare(root.mainModel.errors, ["Altitude must be in the range [-1000..10000]"])
                compare(altitude(view).text, "150.0000", "the last committed altitude is put back")
            } else {
                compare(root.mainModel.errors, [])
                compare(altitude(view).text, data.alt.toFixed(4))
            }
        }

        function test_disabled() {
            const view = createTemporaryObject(viewComponent, root.contentItem)
            view.editor.enabled = false
            const degree = field(view, "lat", "degree")
            verify(!degree.enabled)
            compare(String(part(view, "lat", "degree").children[0].color), "#bfbfbf")
            mouseClick(degree)
            verify(!degree.activeFocus)
            mouseClick(row(view, "lat").children[0])
            wait(50)
            compare(view.depth, 1, "the hemisphere cell does not open")
        }
    }
}
