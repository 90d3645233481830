import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import main.View

// What the device sends, as plain text: appended while the terminal runs and
// the page is shown, at most `bufferSize` characters kept (the oldest go
// first), the view following the newest line unless the user scrolled away.
// While a stream runs the received text is gathered and shown once a second:
// a block costs what it holds, not what is already shown, and a showing
// draws only the lines in sight.
Rectangle {
    id: area

    required property var modelTerminal
    // Received text waits for the next showing.
    readonly property bool textWaiting: gathered.waiting

    function clear() {
        gathered.drop()
        textTerminal.clear()
        scrollView.contentHeight = scrollView.availableHeight
    }

    // Text as if the device had sent it.
    function append(data) {
        if (modelTerminal.active && visible)
            gathered.append(data)
    }

    // The text gathered since the last showing (at most `bufferSize`
    // characters, the newest) goes to the end of the text; then, when the
    // text has grown a tenth past the limit, the oldest lines go in one step.
    // Where text between the two went unshown, the new text replaces the old.
    function show(text, replaces) {
        const maxLength = textTerminal.bufferSize
        if (replaces || text.length >= maxLength) {
            // The text shown before would all go: the newest part replaces it
            // (removed and inserted: a whole new text would be drawn whole).
            textTerminal.remove(0, textTerminal.length)
            textTerminal.insert(0, text)
        } else {
            textTerminal.insert(textTerminal.length, text)
            trim(maxLength)
        }
        scrollView.update(textTerminal.contentHeight + (text.endsWith("\n") ? 0 : 6))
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

    Connections {
        target: area.modelTerminal

        function onCmdSent() {
            scrollView.bottomMode = true
        }
    }

    // The received text, taken only while the text is shown and the terminal
    // runs, shown at once after a quiet spell and then at most once a second
    // while it keeps coming (a person reads no faster, and a showing redraws
    // the window).
    ReceivedText {
        id: gathered

        source: area.visible && area.modelTerminal.active ? mainModel : null
        limit: textTerminal.bufferSize
        // The text draws the lines in sight: a stream with few line ends
        // (binary output, a wrong line rate) comes in lines of this many
        // characters, so that it costs what whole lines do.
        longestLine: 256
        onShown: (text, replaces) => area.show(text, replaces)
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
