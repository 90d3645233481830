import QtQuick
import "../../Text" as CText

// One column title of a sortable table header. A tap sorts by this column
// (the model decides the direction), a right tap (a long press on Android)
// unsorts; the sorted column shows an arrow right after its title.
Item {
    id: cell

    required property var model
    required property int index
    required property string text
    property int horizontalAlignment: Text.AlignHCenter
    readonly property bool android: root.android

    height: parent ? parent.height : 0
    clip: true

    Component {
        id: titleText

        CText.Cell {
            text: cell.text
            fontShift: 2
            font.bold: true
            // A title wider than a narrow column is drawn smaller, its
            // words whole.
            shrinks: true
            color: modelStyle.color.general.primary
            horizontalAlignment: cell.horizontalAlignment
        }
    }

    Loader {
        anchors.fill: parent
        sourceComponent: titleText
        onLoaded: {
            item.maximumLineCount = 2
            item.elide = Text.ElideRight
        }
    }

    // A hidden twin of the title, laid out the same, to measure it.
    Loader {
        id: loaderText

        anchors.fill: parent
        sourceComponent: titleText
        onLoaded: item.visible = false
    }

    Image {
        id: arrow

        readonly property var measured: loaderText.item

        height: 30
        width: height
        sourceSize.width: width
        sourceSize.height: height
        anchors.verticalCenter: loaderText.verticalCenter
        x: !measured ? -1
                     : cell.horizontalAlignment === Text.AlignHCenter
                       ? measured.x + measured.contentWidth / 2 + measured.width / 2
                       : measured.x + measured.contentWidth
        source: (cell.model.sortedColumn, cell.model.sortedColumn === cell.index)
                ? (cell.model.ascending() ? "qrc:/assets/arrowUp" : "qrc:/assets/arrowDown") : ""
    }

    TapHandler {
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onSingleTapped: (eventPoint, button) => cell.model.sortColumn(button === Qt.RightButton ? -1 : cell.index)
        onLongPressed: {
            if (cell.android)
                cell.model.sortColumn(-1)
        }
    }
}
