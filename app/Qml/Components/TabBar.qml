import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material as QQC
import "." as C

// The row of tabs over a portrait view's pages: one tab per entry of
// `model` (items with a `title`, usually a swipe view's content children),
// the current one bold and larger; a title wider than its tab shrinks.
QQC.TabBar {
    id: bar

    required property var model

    anchors.left: parent.left
    anchors.right: parent.right
    anchors.top: parent.top
    anchors.leftMargin: 4
    anchors.rightMargin: anchors.leftMargin
    anchors.topMargin: anchors.leftMargin
    height: contentHeight
    Material.accent: root.modelStyle.color.general.primary

    Repeater {
        model: bar.model

        TabButton {
            id: tab

            required property var modelData
            required property int index
            readonly property string title: modelData.title
            readonly property bool current: index === bar.currentIndex

            padding: 0
            leftPadding: 2
            rightPadding: 2
            spacing: 0

            // A title wider than its tab is drawn smaller, on one line.
            contentItem: C.Text {
                text: tab.title
                font.bold: tab.current
                fontShift: tab.current ? 3 : 1
                color: bar.Material.accentColor
                wrapMode: Text.NoWrap
                fontSizeMode: Text.HorizontalFit
                minimumPointSize: Math.min(font.pointSize, modelSize.text.label - 5)
            }
        }
    }
}
