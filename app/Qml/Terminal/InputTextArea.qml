import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// What the device sends, as plain text: appended while the terminal runs and
// the page is shown, at most `bufferSize` characters kept (the oldest go
// first), the view following the newest line unless the user scrolled away.
Rectangle {
    id: area

    required property var modelTerminal

    function clear() {
        textTerminal.clear()
        scrollView.contentHeight = scrollView.availableHeight
    }

    // A received block (bytes of whole UTF-8 characters, which the text area
    // takes as text) goes to the end; then the oldest characters go until at
    // most bufferSize remain.
    function append(data) {
        if (!modelTerminal.active || !visible)
            return
        const maxLength = textTerminal.bufferSize
        // No room at all: nothing is kept.
        if (maxLength <= 0) {
            if (textTerminal.length > 0)
                textTerminal.clear()
            return
        }
        textTerminal.insert(textTerminal.length, data)
        const over = textTerminal.length - maxLength
        if (over > 0)
            textTerminal.remove(0, over)
        scrollView.update(textTerminal.contentHeight + (textTerminal.text.endsWith("\n") ? 0 : 6))
    }

    radius: 4
    border.width: 1
    border.color: Material.frameColor

    Connections {
        target: mainModel

        function onResponsedRawData(data) {
            area.append(data)
        }
    }

    Connections {
        target: area.modelTerminal

        function onCmdSent() {
            scrollView.bottomMode = true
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
        }
    }
}
