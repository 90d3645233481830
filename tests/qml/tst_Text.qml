import QtQuick
import QtTest
import Kit
import "qrc:/main/Qml/Components" as C
import "qrc:/main/Qml/Components/Button" as CButton
import "qrc:/main/Qml/Components/Text" as CText

// Text primitives, the hover tool tip and the read-only parameter rows.
Harness {
    id: root

    RecordingText {
        id: level
        name: "Signal level"
        value: "12"
    }

    TestCase {
        name: "Text"
        when: windowShown

        function init() {
            root.reset()
        }

        function make(path, props, parent) {
            const component = Qt.createComponent("qrc:/main/Qml/Components/" + path + ".qml")
            compare(component.status, Component.Ready, component.errorString())
            const object = createTemporaryObject(component, parent === undefined ? root.contentItem : parent, props)
            verify(object !== null, path)
            return object
        }

        function panel(width, height) {
            return createTemporaryObject(panelComponent, root.contentItem, { width: width, height: height })
        }

        function test_pointSize_data() {
            return [
                { tag: "base", path: "Text", props: {}, size: 12 },
                { tag: "shift -2", path: "Text", props: { fontShift: -2 }, size: 10 },
                { tag: "subtitle", path: "Text/Subtitle", props: {}, size: 14 },
                { tag: "selected", path: "Text/Selectable", props: { selected: true }, size: 14 },
                { tag: "not selected", path: "Text/Selectable", props: { selected: false }, size: 12 },
                { tag: "title", path: "Title", props: { name: "T" }, size: 16 },
            ]
        }

        function test_pointSize(data) {
            compare(make(data.path, data.props).font.pointSize, data.size)
        }

        function test_colours_data() {
            return [
                { tag: "base", path: "Text", props: {}, enabled: "#000000", disabled: "#bfbfbf" },
                { tag: "own colour", path: "Text", props: { color: "red" }, enabled: "#ff0000", disabled: "#ff0000" },
                { tag: "style colour", path: "Text", props: { styleColor: "green" }, enabled: "#008000", disabled: "#bfbfbf" },
                { tag: "cell", path: "Text/Cell", props: {}, enabled: "#000000", disabled: "#bfbfbf" },
                { tag: "header", path: "Text/Header", props: {}, enabled: "#2178dc", disabled: "#2178dc" },
                { tag: "subtitle", path: "Text/Subtitle", props: {}, enabled: "#4a9af5", disabled: "#4a9af5" },
                { tag: "selectable", path: "Text/Selectable", props: { selected: true }, enabled: "#ffffff", disabled: "#ffffff" },
                { tag: "title", path: "Title", props: { name: "T" }, enabled: "#2178dc", disabled: "#2178dc" },
                { tag: "title cell", path: "Text/Title", props: {}, enabled: "#2178dc", disabled: "#2178dc" },
            ]
        }

        function test_colours(data) {
            const box = panel(200, 100)
            const text = make(data.path, data.props, box)
            compare(String(text.color), data.enabled)
            box.enabled = false
            compare(String(text.color), data.disabled, "inside a disabled parent")
            box.enabled = true
            compare(String(text.color), data.enabled)
        }

        function test_plainText_data() {
            return [
                { tag: "Text", path: "Text", props: {} },
                { tag: "Text/Cell", path: "Text/Cell", props: {} },
                { tag: "Title", path: "Title", props: { name: "" } },
                { tag: "ConfirmDialog/Text", path: "ConfirmDialog/Text", props: {} },
            ]
        }

        function test_plainText(data) {
            const text = make(data.path, data.props)
            text.text = "<b>x</b>"
            compare(text.textFormat, Text.PlainText)
            verify(text.contentWidth > 4 * text.font.pixelSize / 2, "markup is shown as it stands")
        }

        function test_cellWrapsAtTwoLines() {
            const box = panel(120, 200)
            const cell = make("Text/Cell", { text: "one two three four five six seven eight nine ten eleven" }, box)
            compare(cell.width, 120)
            compare(cell.height, 42)
            compare(cell.lineCount, 2)
            verify(cell.truncated)
            const word = make("Text/Cell", { text: "Averyveryverylongwordthatneverends" }, box)
            compare(word.lineCount, 1, "a long word is never broken")
            verify(word.truncated, "it ends in an ellipsis")
            verify(word.contentWidth <= word.width, "within its cell: " + word.contentWidth)
            compare(make("Text/Cell", {}, null).width, 0, "no parent, no width")
        }

        function test_nameAndValueColumns() {
            const row = panel(300, 60)
            const name = make("Text/Name", { text: "Name" }, row)
            const value = make("Text/Value", { text: "Value" }, row)
            // Initial properties do not replace the cell's width binding in Qt 6.4.
            name.width = 100
            value.width = 90
            compare(name.x, 2)
            compare(name.x + name.width, 102)
            compare(name.horizontalAlignment, Text.AlignLeft)
            compare(value.x, 208)
            compare(value.x + value.width, 298)
            compare(value.horizontalAlignment, Text.AlignRight)
            compare(name.y, 9)
            compare(value.y, 9)
            compare(value.height, 42)
        }

        function test_subtitle() {
            const box = panel(200, 300)
            const subtitle = make("Text/Subtitle", { text: "Sensors" }, box)
            compare(subtitle.x, 0)
            compare(subtitle.y, 0)
            compare(subtitle.width, 200)
            compare(subtitle.height, 42 * 1.2)
            verify(subtitle.font.bold)
        }

        function test_paramColumns_data() {
            return [
                { tag: "Param", path: "Text/Param", name: [2, 208], value: [208, 298] },
                { tag: "Param_eq", path: "Text/Param_eq", name: [2, 148], value: [148, 298] },
            ]
        }

        function test_paramColumns(data) {
            const box = panel(300, 100)
            const row = make(data.path, { param: { name: "Latitude", value: "55.7" } }, box)
            compare(row.width, 300)
            compare(row.height, 42)
            const name = row.children[0]
            const value = row.children[1]
            compare([name.x, name.x + name.width], data.name)
            compare([value.x, value.x + value.width], data.value)
            compare(name.text, "Latitude")
            compare(value.text, "55.7")
        }

        function test_paramFollowsModel() {
            const box = panel(300, 100)
            const row = make("Text/Param", { param: level }, box)
            compare(row.children[1].text, "12")
            level.value = "-78"
            compare(row.children[1].text, "-78")
            const numeric = make("Text/Param", { param: { name: "Level", value: 42 } }, box)
            compare(numeric.children[1].text, "42")
        }

        function test_fixedRowElides() {
            const box = panel(300, 100)
            const row = make("Text/Param", { param: { name: "N", value: "alpha beta gamma delta epsilon zeta eta theta iota kappa lambda mu nu xi omicron pi rho sigma tau" } }, box)
            compare(row.children[1].lineCount, 2)
            verify(row.children[1].truncated)
        }

        // The longest word of a text at `pointSize` in the text's font.
        function widestWord(text, pointSize) {
            const metrics = createTemporaryQmlObject("import QtQuick; TextMetrics {}", root)
            metrics.font = text.font
            metrics.font.pointSize = pointSize
            let most = 0
            for (const word of text.text.split(/\s+/)) {
                metrics.text = word
                most = Math.max(most, metrics.advanceWidth)
            }
            return most
        }

        // A device value beside its name: shown whole on one line where the
        // row has room for it, the name giving way (wrapping or shrinking,
        // never inside a word), and the two never covering each other.
        function test_valueShownWhole_data() {
            return [
                { tag: "Wi-Fi address", path: "Text/ParamDynHgt", width: 220, name: "IP", value: "192.168.1.140" },
                { tag: "address in a cell row", path: "Text/Param", width: 220, name: "IP", value: "192.168.1.140" },
                { tag: "board id", path: "Text/Param", width: 240, name: "Board", value: "GB-7Z3101-20817" },
                { tag: "serial, equal columns", path: "Text/Param_eq", width: 260, name: "Serial number", value: "RZU450-2206-01822" },
                { tag: "network name", path: "Text/ParamDynHgt", width: 220, name: "Network", value: "Survey-Office" },
                { tag: "mount point, long name", path: "Text/Param", width: 300,
                  name: "Mount point of the caster", value: "RTCM3_GNSS_NORTH" },
                { tag: "Russian name", path: "Text/Param", width: 260, name: "Текущий файл", value: "LOG1159.TXT" },
            ]
        }

        function test_valueShownWhole(data) {
            const box = panel(data.width, 200)
            const row = make(data.path, { param: { name: data.name, value: data.value } }, box)
            const name = row.children[0]
            const value = row.children[1]
            compare(value.text, data.value)
            compare(value.lineCount, 1)
            verify(!value.truncated, "the value is shown whole")
            verify(value.contentWidth <= value.width - value.leftPadding - value.rightPadding + 0.5,
                   value.contentWidth + " px in " + value.width + " px")
            verify(name.x + name.width <= value.x + 0.5, "the name stops where the value starts")
            verify(!name.truncated, "the name is shown whole")
            const smallest = name.fontSizeMode === Text.FixedSize ? name.font.pointSize : name.minimumPointSize
            verify(widestWord(name, smallest) <= name.width - name.leftPadding - name.rightPadding + 0.5,
                   "no word of the name is broken")
        }

        // A name with room beside its value stays on one line at its size,
        // also where the row is laid out with a wide value column.
        function test_nameWithRoomKeepsOneLine_data() {
            return [
                { tag: "receiver id", path: "Text/Param", widthValue: 0.7, name: "ID приемника", value: "0042" },
                { tag: "current port", path: "Text/Param", widthValue: 0.7, name: "Текущий порт", value: "COM1" },
                { tag: "growing row", path: "Text/ParamDynHgt", widthValue: 0.7, name: "Текущий порт", value: "COM1" },
            ]
        }

        function test_nameWithRoomKeepsOneLine(data) {
            const box = panel(260, 200)
            const row = make(data.path, { param: { name: data.name, value: data.value } }, box)
            row.widthValue = row.width * data.widthValue
            const name = row.children[0]
            compare(name.lineCount, 1)
            compare(name.fontInfo.pointSize, name.font.pointSize, "at its own size")
            verify(!name.truncated)
        }

        // A value wider than the whole row keeps one line and ends in an
        // ellipsis; the name keeps its words whole beside it, or, in a row
        // that grows, on a line above it.
        function test_valueTooLongForTheRow_data() {
            return [
                { tag: "cell row", path: "Text/Param", stacks: false },
                { tag: "growing row", path: "Text/ParamDynHgt", stacks: true },
            ]
        }

        function test_valueTooLongForTheRow(data) {
            const box = panel(200, 200)
            const row = make(data.path, { param: { name: "Current file", value: "LOG_20240501_100000_INDEX_BASE_NORTH.rtcm" } },
                             box)
            const name = row.children[0]
            const value = row.children[1]
            compare(value.lineCount, 1)
            verify(value.truncated, "it ends in an ellipsis")
            verify(value.contentWidth <= value.width, "within its column")
            if (data.stacks)
                verify(name.y + name.height <= value.y + 0.5, "the name above the value")
            else
                verify(name.x + name.width <= value.x + 0.5, "the name stops where the value starts")
            const smallest = name.fontSizeMode === Text.FixedSize ? name.font.pointSize : name.minimumPointSize
            verify(widestWord(name, smallest) <= name.width - name.leftPadding - name.rightPadding + 0.5,
                   "no word of the name is broken")
            verify(!name.truncated)
        }

        function test_growingRowShowsAllLines() {
            const box = panel(300, 400)
            const row = make("Text/ParamDynHgt", { param: { name: "N", value: "alpha beta gamma delta epsilon zeta eta theta iota kappa lambda mu nu xi omicron" } }, box)
            const value = row.children[1]
            verify(value.lineCount > 2, "more than the two lines of a fixed row")
            verify(!value.truncated)
            compare(row.height, value.contentHeight + 12)
            const tall = make("Text/ParamDynHgt", { param: { name: "a name long enough for two lines here, and some more", value: "1" } }, box)
            const name = tall.children[0]
            compare(name.lineCount, 2)
            compare(tall.height, name.contentHeight + 12)
            fuzzyCompare(name.y + name.height / 2, tall.children[1].y + tall.children[1].height / 2, 1,
                         "the name is centred on the value")
        }

        // In the program's font two lines of the label size fit a cell and
        // a list row: a text that needs two lines shows both, whole.
        function test_twoLinesFit_data() {
            return [
                { tag: "cell", path: "Text/Cell", props: {} },
                { tag: "name", path: "Text/Name", props: {} },
                { tag: "value", path: "Text/Value", props: {} },
                { tag: "title cell", path: "Text/Title", props: {} },
                { tag: "header of a table", path: "Text/Title", props: { fontShift: 1 } },
                { tag: "row", path: "Text/Selectable", props: { selected: false } },
                { tag: "selected row", path: "Text/Selectable", props: { selected: true } },
            ]
        }

        function test_twoLinesFit(data) {
            const box = panel(400, 42)
            const text = make(data.path, data.props, box)
            text.text = "Age of differential correction"
            text.wrapMode = Text.NoWrap
            const single = text.contentWidth
            text.wrapMode = Text.WrapAtWordBoundaryOrAnywhere
            text.width = Math.ceil(single * 0.65)
            compare(text.height, 42)
            compare(text.lineCount, 2)
            verify(!text.truncated, "both lines shown whole")
            verify(text.contentHeight <= text.height + 6, "the lines stay within the row: " + text.contentHeight)
        }

        // A selected row draws its text larger only as far as the row
        // allows: a date that needs two lines keeps them.
        function test_selectedRowShrinksToFit() {
            const box = panel(120, 42)
            const date = make("Text/Selectable", { selected: true }, box)
            date.width = 110
            date.text = "2024-05-01 10:00:00"
            verify(!date.truncated)
            compare(date.lineCount, 2)
        }

        // A button's caption that is too wide breaks into two lines, or
        // shrinks where one word is too wide; one that fits is drawn as
        // the button's own caption.
        function test_buttonCaption_data() {
            return [
                { tag: "fits", text: "AutoPos", width: 99, height: 60, shrinks: false },
                { tag: "one long word", text: "Автоположение", width: 99, height: 60, shrinks: true },
                { tag: "short word", text: "Установить", width: 99, height: 60, shrinks: true },
                { tag: "two lines", text: "Сброс к заводским настройкам", width: 240, height: 75, shrinks: false },
            ]
        }

        function test_buttonCaption(data) {
            const button = createTemporaryObject(captionButton, root.contentItem,
                                                 { text: data.text, width: data.width, height: data.height })
            const caption = button.contentItem
            const plain = make("Text", { text: data.text }, root.contentItem)
            plain.font.pointSize = button.font.pointSize
            plain.font.weight = button.font.weight
            waitForRendering(caption)
            verify(!caption.truncated, "the caption is whole")
            verify(caption.contentWidth <= caption.width + 0.5, caption.contentWidth + " in " + caption.width)
            if (data.shrinks)
                verify(caption.contentWidth < plain.contentWidth - 1, "smaller than the button's size")
            else if (caption.lineCount === 1)
                fuzzyCompare(caption.contentWidth, plain.contentWidth, 0.5, "drawn at the button's own size")
        }

        // A caption's size on its own: the button's size where it fits,
        // smaller where it must shrink.
        function aloneSize(text, width, height) {
            const button = createTemporaryObject(captionButton, root.contentItem,
                                                 { text: text, width: width, height: height })
            waitForRendering(button.contentItem)
            return Math.min(button.font.pointSize, button.contentItem.fontInfo.pointSize)
        }

        // A row of buttons draws every caption whole and all at one size:
        // the size that the most crowded caption needs on its own, the
        // button's own where all fit. Where a word would not fit its button
        // even at the smallest size, the buttons take more lines.
        function test_buttonRow_data() {
            return [
                { tag: "wide", width: 600, most: 3, lines: 2, size: 14,
                  texts: ["RTCM3", "RTCM", "CMR", "Compass", "Auto", "Generic"] },
                { tag: "narrow", width: 210, most: 3, lines: 2, size: 0,
                  texts: ["RTCM3", "RTCM", "CMR", "Compass", "Auto", "Generic"] },
                { tag: "one short word", width: 200, most: 4, lines: 1, size: 0, texts: ["+++", "restart", "p", "run"] },
                { tag: "too narrow for a word", width: 130, most: 2, lines: 2, size: 0,
                  texts: ["Автоположение", "Установить"] },
                { tag: "room for a word", width: 400, most: 2, lines: 1, size: 14,
                  texts: ["Автоположение", "Установить"] },
            ]
        }

        function test_buttonRow(data) {
            const row = createTemporaryObject(buttonRow, root.contentItem, { width: data.width, most: data.most })
            for (const text of data.texts)
                createTemporaryObject(rowButton, row, { text: text })
            const buttons = Array.from(row.children)
            tryVerify(() => buttons.every(b => b.contentItem.fontInfo.pointSize > 0))
            waitForRendering(row)
            const lines = new Set(buttons.map(b => b.y)).size
            compare(lines, data.lines, "lines of buttons")
            const sizes = buttons.map(b => b.contentItem.font.pointSize)
            compare(new Set(sizes).size, 1, "one size: " + sizes)
            let need = 14
            for (const b of buttons) {
                const caption = b.contentItem
                verify(!caption.truncated, caption.text + " whole")
                verify(caption.contentWidth <= caption.width + 0.5, caption.text + ": " + caption.contentWidth + " in " + caption.width)
                verify(b.x >= 0 && b.x + b.width <= row.width + 0.5, caption.text + " within the row: " + b.x + " + " + b.width)
                need = Math.min(need, aloneSize(b.text, b.width, b.height))
            }
            verify(sizes[0] >= 9, "no smaller than the floor")
            if (data.size > 0)
                compare(sizes[0], data.size, "the button's own size where all fit")
            else
                verify(sizes[0] < 14, "shrunk")
            fuzzyCompare(sizes[0], need, 0.3, "the size the most crowded caption needs")
        }

        // The titles of a header share one size: the size the narrowest
        // needs; a header whose titles all fit keeps the label size.
        function test_headerTitlesOneSize_data() {
            return [
                { tag: "room", widths: [120, 120, 120], size: 12 },
                { tag: "one narrow column", widths: [120, 40, 120], size: 0 },
            ]
        }

        function test_headerTitlesOneSize(data) {
            const header = createTemporaryObject(titleHeader, root.contentItem)
            const texts = ["Сообщение", "Период, с", "Сдвиг, с"]
            const titles = data.widths.map((w, i) => header.title(texts[i], w, i * 130))
            tryVerify(() => titles.every(t => t.fittingPointSize > 0))
            waitForRendering(header)
            const sizes = titles.map(t => t.font.pointSize)
            compare(new Set(sizes).size, 1, "one size: " + sizes)
            for (const t of titles)
                verify(!t.truncated, t.text + " whole")
            if (data.size > 0)
                compare(sizes[0], data.size)
            else
                verify(sizes[0] < 12 && sizes[0] >= 9, "shrunk, within the floor: " + sizes[0])
            compare(sizes[0], Math.min(...titles.map(t => t.fittingPointSize)))
            // Once the narrow column widens, every title takes the label size
            // again.
            titles[1].width = 120
            tryCompare(titles[0].font, "pointSize", 12)
        }

        function tipOf(area) {
            for (let i = 0; i < area.data.length; ++i) {
                if (area.data[i].delay !== undefined)
                    return area.data[i]
            }
            return null
        }

        function test_toolTip() {
            const box = panel(300, 200)
            box.y = 200
            const title = make("Text/Title", { text: "Column", toolTipHeader: "Header", toolTipBody: "Body" }, box)
            const area = title.children[0]
            const tip = tipOf(area)
            verify(tip !== null)
            compare(tip.delay, 1000)
            mouseMove(title, 10, 10)
            verify(!tip.opened)
            tryCompare(tip, "opened", true, 3000)
            compare(tip.x, (area.width - tip.width) / 2)
            compare(tip.y, -tip.height, "above the title when there is room")
            mouseMove(box, 290, 190)
            tryCompare(tip, "visible", false)

            title.toolTipHeader = ""
            compare(tip.contentItem.children[0].height, 0, "an empty header takes no height")
            title.toolTipBody = ""
            mouseMove(title, 10, 10)
            wait(1200)
            verify(!tip.visible, "no texts, no tool tip")
        }
    }

    Component {
        id: panelComponent
        Item {}
    }

    Component {
        id: buttonRow
        CButton.Row {}
    }

    Component {
        id: rowButton
        CButton.RowButton {}
    }

    Component {
        id: titleHeader

        Item {
            id: header

            width: 400
            height: 42

            function title(text, width, x) {
                const title = titleComponent.createObject(header, { text: text, x: x, sizes: titles })
                title.width = width
                return title
            }

            CText.SizeGroup {
                id: titles
            }

            Component {
                id: titleComponent
                CText.Title {}
            }
        }
    }

    Component {
        id: captionButton

        C.Button {
            id: button
            contentItem: CButton.Caption { button: button }
        }
    }
}
