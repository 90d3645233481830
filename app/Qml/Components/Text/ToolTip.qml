import QtQuick
import QtQuick.Controls.Material as QQC

// A hover area over its parent that shows, after the pointer has rested for
// a second, a tool tip with a bold header line over a body text.
MouseArea {
    id: area

    required property string header
    required property string body
    readonly property color color: root.modelStyle.color.general.primary

    anchors.fill: parent
    hoverEnabled: true

    QQC.ToolTip {
        id: tip

        x: (area.width - width) / 2
        // Above the area when there is room for the tool tip on the screen,
        // else below it.
        y: (area.y, area.height, area.mapToGlobal(0, 0).y - height > 0) ? -height : area.height
        visible: area.containsMouse && (area.header !== "" || area.body !== "")
        delay: 1000

        contentItem: Item {
            implicitWidth: Math.max(headerText.implicitWidth, bodyText.implicitWidth)
            implicitHeight: bodyText.y + bodyText.height

            Text {
                id: headerText
                anchors.top: parent.top
                text: area.header
                textFormat: Text.PlainText
                font.pointSize: tip.font.pointSize
                font.bold: true
                color: area.color
                height: area.header !== "" ? contentHeight : 0
            }
            Text {
                id: bodyText
                anchors.top: headerText.bottom
                text: area.body
                textFormat: Text.PlainText
                font: tip.font
                color: headerText.color
                height: area.body !== "" ? contentHeight : 0
            }
        }

        background: Rectangle {
            border.color: area.color
            radius: 4
        }
    }
}
