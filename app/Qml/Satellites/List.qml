import QtQuick

// The satellite table of every receiver family: one section per satellite
// system, cells of equal width. The family's view gives the row and the
// section delegates. The row at the top stays at the top while the rows are
// rebuilt, and the model's satellite request pauses while the user moves
// the table.
ListView {
    id: list

    required property Component listDelegate
    required property Component listSectionDelegate
    readonly property real widthList: width
    readonly property real widthCell: width / model.columns
    readonly property real heightCell: root.modelStyle.size.height.cell
    // The title line over the column names of a table whose headers have
    // one, and the height of a section's header.
    readonly property real heightTitle: 24
    property real heightSection: heightCell
    // The row kept at the top of the view; -1 while no row is kept.
    property int indexAtPos: -1

    // A ListView ignores a position outside its rows.
    function keepAtTop() {
        if (indexAtPos >= 0 && indexAtPos < count)
            positionViewAtIndex(indexAtPos, ListView.Beginning)
    }

    function rowAtTop(dy) {
        return indexAt(contentX, contentY + dy)
    }

    anchors.fill: parent
    anchors.topMargin: 8
    clip: true
    // Rows beyond the visible ones would be built in the background and
    // cut off when another set of satellites resets the rows.
    cacheBuffer: 0
    delegate: listDelegate
    section.property: "systemText"
    section.delegate: listSectionDelegate

    onCountChanged: {
        // The rows of the new count are laid out before they are looked at.
        forceLayout()
        keepAtTop()
        const index = rowAtTop(0)
        if (index !== -1)
            indexAtPos = index
        keepAtTop()
    }

    // Rows added or taken away are laid out by the view only later, at the
    // latest when it next moves: a move of the user's would then bring back
    // the row kept before it. They are laid out (and the row kept) as soon
    // as the model has rebuilt them.
    Connections {
        target: list.model
        ignoreUnknownSignals: true

        function onRebuildOccured() {
            list.forceLayout()
        }
    }

    onMovementStarted: model.onStartScrolling()

    onMovementEnded: {
        indexAtPos = rowAtTop(0)
        if (indexAtPos === -1)
            indexAtPos = rowAtTop(heightSection)
        model.onStopScrolling()
    }
}
