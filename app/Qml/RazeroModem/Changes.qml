import QtQuick
import "../Components" as C
import "../Components/Text" as CText
import "Changes" as Changes

// The pending parameter changes of the modem, each with the value read from
// the modem and the value set, and "Save", which writes them behind a
// progress dialog. A save that stops making progress is closed after 5 s;
// the commands the modem answered otherwise are listed afterwards.
Item {
    id: view

    required property var model
    readonly property var modelSize: root.modelStyle.size
    readonly property real margin: modelSize.margin.def
    readonly property real heightCell: modelSize.height.cell
    // The parameter column takes half the row, less where the two value
    // columns would not hold their titles at the smallest header size or
    // their values whole (but not less than its own title and its longest
    // word need); the value columns share the rest.
    readonly property real widthTitle: Math.max(titleNeed, Math.min((width - 4 * margin) / 2,
                                                                    width - 4 * margin - 2 * valueNeed))
    readonly property real widthDef: (width - widthTitle - 4 * margin) / 2
    readonly property real titleNeed: Math.max(Math.ceil(smallestHeader.advanceWidth(qsTr("Parameter"))) + 8,
                                               rowsNeed("titleNeed"))
    readonly property real valueNeed: Math.max(Math.ceil(Math.max(smallestHeader.advanceWidth(qsTr("Initial")),
                                                                  smallestHeader.advanceWidth(qsTr("New")))) + 8,
                                               rowsNeed("valueNeed"))

    // The most that a row of the list needs for a column (`need`).
    function rowsNeed(need) {
        let found = 0
        const rows = list.contentItem.children
        for (let i = 0; i < rows.length; ++i) {
            if (rows[i][need] !== undefined)
                found = Math.max(found, rows[i][need])
        }
        return found
    }

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    // A value column of a row, drawn as the row's title `drawnAs` is.
    component Value: CText.Cell {
        required property Item drawnAs

        font.pointSize: drawnAs.font.pointSize
        font.bold: drawnAs.font.bold
        wrapMode: drawnAs.wrapMode
        fontSizeMode: drawnAs.fontSizeMode
        minimumPointSize: drawnAs.minimumPointSize
        color: drawnAs.color
    }

    // The three columns of a row: title, initial value, new value. A header
    // whose titles do not all fit their columns is drawn smaller, on one
    // line, all three titles at the same size.
    component Columns: Item {
        id: columns

        required property string title
        required property string initValue
        required property string newValue
        property bool header: false
        readonly property real margin: view.margin
        readonly property real labelSize: root.modelStyle.size.text.label
        readonly property real headerSize: Math.max(labelSize - 3, Math.min(labelSize + 2,
                                                                             fitted(titleCell), fitted(initCell), fitted(newCell)))
        // What a row needs: its title's longest word, and its values whole.
        readonly property real titleNeed: header ? 0 : titleCell.leastWidth
        readonly property real valueNeed: header ? 0 : Math.max(initCell.naturalWidth, newCell.naturalWidth)

        // The size at which a header title fills its column, in steps of
        // half a point (with a little room to spare: the drawn width does
        // not follow the size exactly).
        function fitted(cell) {
            const wide = headerMetrics.advanceWidth(cell.text)
            const room = cell.width - cell.leftPadding - cell.rightPadding - 6
            return wide > room ? Math.floor(2 * headerMetrics.font.pointSize * room / wide) / 2 : headerMetrics.font.pointSize
        }

        width: view.width
        height: view.heightCell

        CText.Cell {
            id: titleCell

            x: columns.margin
            width: view.widthTitle
            horizontalAlignment: Text.AlignLeft
            text: columns.title
            font.pointSize: columns.header ? columns.headerSize : columns.labelSize
            font.bold: columns.header
            // A row's title (the program's own) gives way to the values:
            // it shrinks where its words are wider than its column, and
            // the values, drawn as it is, shrink with it rather than be cut.
            shrinks: !columns.header
            wrapMode: columns.header ? Text.NoWrap : Text.WordWrap
            color: columns.header ? root.modelStyle.color.general.primary : "black"
        }

        Value {
            id: initCell

            drawnAs: titleCell
            x: titleCell.x + titleCell.width + columns.margin
            width: view.widthDef
            text: columns.initValue
        }

        Value {
            id: newCell

            drawnAs: titleCell
            x: initCell.x + initCell.width + columns.margin
            width: columns.width - x - columns.margin
            text: columns.newValue
        }

        // A header title at its own size, bold.
        FontMetrics {
            id: headerMetrics

            font.family: titleCell.font.family
            font.bold: true
            font.pointSize: columns.labelSize + 2
        }
    }

    // A header title at the smallest size its header shrinks to.
    FontMetrics {
        id: smallestHeader

        font.bold: true
        font.pointSize: view.modelSize.text.label - 3
    }

    ListView {
        id: list

        anchors.top: parent.top
        anchors.bottom: save.visible ? save.top : parent.bottom
        anchors.bottomMargin: 4
        width: parent.width
        clip: true
        model: view.model

        header: Rectangle {
            width: view.width
            height: view.heightCell
            color: root.modelStyle.color.general.secondary

            Columns {
                header: true
                title: qsTr("Parameter")
                initValue: qsTr("Initial")
                newValue: qsTr("New")
            }
        }

        delegate: Columns {
            required property var model

            title: model.title
            initValue: model.initValue
            newValue: model.newValue
        }

        onCountChanged: positionViewAtEnd()
    }

    C.Button {
        id: save

        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        // Wider on a narrow panel, as its caption needs.
        width: Math.min(parent.width, Math.max(parent.width / 2, implicitWidth))
        visible: view.model.count > 0
        text: qsTr("Save")
        onClicked: progress.open()
    }

    C.ProgressDialog {
        id: progress

        title: qsTr("Saving...")
        count: view.model.count
        current: view.model.prgPos
        visibleCancel: false

        onOpened: {
            view.model.save()
            watchdog.start()
        }
        onAboutToHide: watchdog.stop()
        onCurrentChanged: watchdog.restart()
    }

    // Closes a save that has stopped making progress.
    Timer {
        id: watchdog

        interval: 5000
        repeat: false
        onTriggered: {
            if (!progress.opened)
                return
            mainModel.error(qsTr("Dialog box was auto closed by timeout"))
            progress.close()
        }
    }

    Changes.Errors {
        id: errors

        model: view.model.errors
        onClosed: view.model.errorsReset()
    }

    Connections {
        target: view.model

        function onPrgResetOccured() {
            if (view.model.errors.length === 0)
                mainModel.message(qsTr("Modem parameters have been saved successfully"))
            progress.close()
        }

        function onErrorsChanged() {
            if (view.model.errors.length > 0)
                errors.open()
        }

        // The model gave up on the save (command mode or an answer missing).
        function onPrgFailedOccured() {
            if (!progress.visible)
                return
            mainModel.error(qsTr("Modem parameters have not been saved"))
            progress.close()
        }
    }
}
