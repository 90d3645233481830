import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import main.View

// What the device sends, as plain text: appended while the terminal runs and
// the page is shown, at most `bufferSize` characters kept (the oldest go
// first), the view following the newest line unless the user scrolled away.
// While a stream runs the blocks are gathered and shown once a second: a block
// costs what it holds, not what is already shown, and a showing draws only the
// lines in sight.
Rectangle {
    id: area

    required property var modelTerminal
    // Characters received and not shown yet.
    readonly property int pendingLength: gathered.length

    function clear() {
        gathered.drop()
        textTerminal.clear()
        scrollView.contentHeight = scrollView.availableHeight
    }

    // A received block (bytes of whole UTF-8 characters, which the text area
    // takes as text) waits for the next showing; what the limit would drop
    // anyway is not kept waiting.
    function append(data) {
        if (!modelTerminal.active || !visible)
            return
        gathered.add(data, textTerminal.bufferSize)
        if (!gathered.running) {
            show()
            gathered.start()
        }
    }

    // The gathered blocks go to the end of the text; then, when the text has
    // grown a tenth past the limit, the oldest lines go in one step.
    function show() {
        const maxLength = textTerminal.bufferSize
        if (gathered.length === 0)
            return
        const endsWithLineFeed = gathered.endsWithLineFeed
        const text = gathered.take()
        // No room at all: nothing is kept.
        if (maxLength <= 0) {
            if (textTerminal.length > 0)
                textTerminal.clear()
            return
        }
        if (text.length >= maxLength) {
            // The text shown before would all go: the newest part replaces it
            // (removed and inserted: a whole new text would be drawn whole).
            textTerminal.remove(0, textTerminal.length)
            textTerminal.insert(0, text.length > maxLength ? text.slice(text.length - maxLength) : text)
        } else {
            textTerminal.insert(textTerminal.length, text)
            trim(maxLength)
        }
        scrollView.update(textTerminal.contentHeight + (endsWithLineFeed ? 0 : 6))
    }

    // Once the text is more than a tenth over maxLength: the oldest
    // characters go, and with them the rest of the line they end in when
    // that line ends within the tenth.
    function trim(maxLength) {
        const length = textTerminal.length
        const slack = Math.floor(maxLength / 10)
        if (length <= maxLength + slack)
            return
        let cut = length - maxLength
        const lineEnd = textTerminal.getText(cut, Math.min(length, cut + slack)).indexOf("\n")
        if (lineEnd >= 0)
            cut += lineEnd + 1
        textTerminal.remove(0, cut)
    }

    radius: 4
    border.width: 1
    border.color: Material.frameColor

    // Listening only while the text is shown and the terminal runs: the
    // main model converts the raw blocks only while someone listens.
    Connections {
        target: area.visible && area.modelTerminal.active ? mainModel : null

        function onResponsedRawData(data) {
            // The block comes as bytes; its text is their UTF-8 reading.
            area.append(typeof data === "string" ? data : data.toString())
        }
    }

    Connections {
        target: area.modelTerminal

        function onCmdSent() {
            scrollView.bottomMode = true
        }
    }

    // Blocks received since the text was last shown; showing again at most
    // every interval ms while they keep coming (a person reads no faster, and
    // a showing redraws the window).
    Timer {
        id: gathered

        property var blocks: []
        property int length: 0
        property bool endsWithLineFeed: false

        function add(data, maxLength) {
            blocks.push(data)
            length += data.length
            endsWithLineFeed = data.endsWith("\n")
            // Whole blocks that the limit would drop anyway.
            while (blocks.length > 1 && length - blocks[0].length >= maxLength)
                length -= blocks.shift().length
        }

        function take() {
            const text = blocks.length === 1 ? blocks[0] : blocks.join("")
            drop()
            return text
        }

        function drop() {
            blocks = []
            length = 0
        }

        interval: 1000
        onTriggered: {
            if (length > 0) {
                area.show()
                start()
            }
        }
    }

    ScrollView {
        id: scrollView

        // Follow the newest line.
        property bool bottomMode: true

        function setBottomMode() {
            const bar = ScrollBar.vertical
            bottomMode = bar.position + bar.size >= 1
        }

        function update(textContentHeight) {
            if (textContentHeight <= availableHeight)
                return
            contentHeight = textContentHeight
            if (bottomMode)
                ScrollBar.vertical.position = 1 - ScrollBar.vertical.size
        }

        anchors.fill: parent
        anchors.topMargin: 4
        anchors.bottomMargin: 8
        anchors.leftMargin: 4
        anchors.rightMargin: 0
        contentWidth: availableWidth
        contentHeight: availableHeight

        Connections {
            target: scrollView.ScrollBar.vertical

            function onPressedChanged() {
                if (!scrollView.ScrollBar.vertical.pressed)
                    scrollView.setBottomMode()
            }
        }

        // Wheel steps only: the state is taken before the step scrolls.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.NoButton

            onWheel: (wheel) => {
                scrollView.setBottomMode()
                wheel.accepted = false
            }
        }

        Item {
            anchors.fill: parent

            TextArea {
                id: textTerminal

                readonly property int bufferSize: area.modelTerminal.config.bufferSize

                anchors.fill: parent
                topPadding: 4
                bottomPadding: 4
                leftPadding: 4
                rightPadding: scrollView.ScrollBar.vertical.width
                background: null
                readOnly: true
                selectByMouse: true
                textFormat: TextEdit.PlainText
                wrapMode: TextEdit.WrapAtWordBoundaryOrAnywhere
                Material.accent: root.modelStyle.color.general.tertiary
            }

            TextInSight {
                item: textTerminal
            }
        }
    }
}
