import QtQuick
import QtQuick.Controls.Material
import QtTest
import Kit
import "qrc:/main/Qml/Components" as C
import "qrc:/main/Qml/Components/Switch" as CSwitch

// The switch and the switch rows.
Harness {
    id: root

    RecordingSwitch {
        id: power
        name: "Power"
    }

    Component {
        id: switchComponent
        C.Switch {}
    }

    Component {
        id: rowComponent
        CSwitch.Param {
            property var reported: []
            width: 300
            onParamValueChanged: checked => reported.push(checked)
        }
    }

    Component {
        id: growingComponent
        CSwitch.ParamDynHgt {
            width: 200
        }
    }

    TestCase {
        name: "Switch"
        when: windowShown

        function init() {
            root.reset()
            power.accept = true
            power.value = false
            power.clearCalls()
        }

        function test_looks() {
            const control = createTemporaryObject(switchComponent, root.contentItem)
            compare(control.rightPadding, 2)
            compare(control.opacity, 0.8)
            compare(String(control.Material.accent), "#2178dc")
            const indicator = control.indicator
            compare(indicator.width, 48)
            compare(indicator.height, 26)
            compare(indicator.handle.width, 24)
            compare(indicator.handle.height, 24)
            compare(indicator.x, control.leftPadding + (control.availableWidth - 48) / 2, "centred without text")
            control.text = "On"
            compare(indicator.x, control.leftPadding)
            control.LayoutMirroring.enabled = true
            compare(indicator.x, control.width - 48 - 2, "2 px in from the right when mirrored")
        }

        function test_handleScale() {
            const control = createTemporaryObject(switchComponent, root.contentItem)
            const handle = control.indicator.handle
            fuzzyCompare(handle.scale, 16 / 28, 1e-9)
            control.checked = true
            fuzzyCompare(handle.scale, 24 / 28, 1e-9)
            mousePress(control)
            compare(handle.scale, 0.9)
            mouseRelease(control)
            verify(!control.checked)
            mousePress(control)
            compare(handle.scale, 0.8)
            mouseRelease(control)
        }

        function test_handleColour() {
            const control = createTemporaryObject(switchComponent, root.contentItem, { checked: true })
            const handle = control.indicator.handle
            compare(handle.color, control.Material.switchCheckedHandleColor)
            control.switchCheckedHandleColor = "#2178dc"
            compare(String(handle.color), "#2178dc")
            control.checked = false
            compare(handle.color, control.Material.switchUncheckedHandleColor)
            control.enabled = false
            compare(handle.color, control.Material.switchDisabledHandleColor)
        }

        function test_userToggleWrites() {
            const row = createTemporaryObject(rowComponent, root.contentItem, { param: power })
            const toggle = row.children[1]
            compare(power.calls, [], "creating the row writes nothing")
            mouseClick(toggle)
            compare(power.calls, ["value=true"])
            compare(row.reported, [true])
            power.value = false
            verify(!toggle.checked, "the switch follows the model")
            compare(row.reported, [true], "a model change is not a user toggle")
        }

        function test_refusedWrite() {
            power.accept = false
            const row = createTemporaryObject(rowComponent, root.contentItem, { param: power })
            const toggle = row.children[1]
            mouseClick(toggle)
            compare(power.calls, ["value=true"])
            compare(row.reported, [false], "reports what the model holds after the write")
            verify(toggle.checked, "shows the user's choice until the model notifies")
        }

        function test_truthyValueAtCreation_data() {
            return [
                { tag: "number", value: 1 },
                { tag: "string", value: "yes" },
                { tag: "zero", value: 0 },
            ]
        }

        function test_truthyValueAtCreation(data) {
            const param = { name: "Option", value: data.value }
            const row = createTemporaryObject(rowComponent, root.contentItem, { param: param })
            compare(row.children[1].checked, Boolean(data.value))
            compare(row.reported, [], "creation never writes")
            compare(row.param.value, data.value)
            mouseClick(row.children[1])
            compare(row.param.value, !Boolean(data.value))
            compare(row.reported, [!Boolean(data.value)])
        }

        function test_growingRow() {
            const longName = "A name long enough to need several lines in this narrow row, surely more than two"
            const row = createTemporaryObject(growingComponent, root.contentItem, { param: { name: longName, value: true } })
            const name = row.children[0]
            const toggle = row.children[1]
            verify(name.lineCount > 2)
            verify(!name.truncated)
            compare(row.height, Math.max(name.height, toggle.height))
            verify(row.height > 42)
            fuzzyCompare(toggle.y + toggle.height / 2, name.y + name.height / 2, 1)
            compare(name.x + name.width, toggle.x)
        }

        // A word wider than the name's column (the file being written on the
        // least window, in Russian) makes the name smaller, down to three
        // points below the label size, rather than break inside the word;
        // names whose words fit keep the label size.
        function test_growingRowKeepsWords_data() {
            return [
                { tag: "wide", width: 300, name: "Остановить набор сообщений по умолчанию при закрытии файла", shrinks: false },
                { tag: "least window", width: 140, name: "Остановить набор сообщений по умолчанию при закрытии файла", shrinks: true },
                { tag: "least window, English", width: 140, name: "Stop default message set on close file", shrinks: false },
            ]
        }

        function test_growingRowKeepsWords(data) {
            const row = createTemporaryObject(growingComponent, root.contentItem,
                                              { param: { name: data.name, value: true }, width: data.width })
            const name = row.children[0]
            verify(!name.truncated)
            compare(name.font.pointSize < 12, data.shrinks, "at " + name.font.pointSize + " points")
            verify(name.font.pointSize >= 12 - 3)
            const measure = createTemporaryQmlObject("import QtQuick; TextMetrics {}", name)
            measure.font = name.font
            for (const word of data.name.split(" ")) {
                measure.text = word
                verify(measure.advanceWidth <= name.width - name.leftPadding - name.rightPadding + 0.5,
                       word + " is " + measure.advanceWidth + " px in a column of " + name.width)
            }
            verify(name.y + name.height <= row.height + 0.5)
        }
    }
}
