import QtQuick
import QtQml
import "ExpandedList" as CExpandedList
import "Text" as CText

// A list of collapsible sections. Each row of `model` (a JS array, or a
// list model with these roles) gives `title`, `source` and `props`; the
// row's title bar sits over the content loaded from `source` with `props`,
// whose root (ExpandedList/Actions) holds the `expanded` state. A click on
// the bar flips it; the row height follows with a short animation. The
// content stays loaded while collapsed, but keeps no focus: a field of it
// that has the focus is left as the section closes, and keys typed after
// it reach none of its fields. The titles are drawn at one size:
// the largest at which every title of the list fits its bar, also those of
// rows not made yet.
//
// An array given anew with as many entries (its titles translated after a
// language switch) keeps the rows and their content, and with them what the
// sections show and what they pushed on a stack: each row takes its new
// title, and loads its content again only where its source changed.
CExpandedList.Rows {
    id: list

    // The rows, as the views give them. It stands in for the view's own
    // model, which Rows makes from it.
    property var model: null
    // The size of the titles, 0 until they are measured.
    readonly property real titlePointSize: titleSizes.pointSize

    entries: model
    clip: true

    CText.SizeGroup {
        id: titleSizes
    }

    // A bar for every title, as wide as the rows' bars and no part of the
    // view, that measures the size at which its title fits on its own.
    Instantiator {
        model: list.rowModel
        delegate: CExpandedList.Title {
            required property int index
            required property var model

            width: list.width
            // No title once its row has gone, as the rows' model goes first.
            name: index < 0 ? "" : list.entryAt(index, model).title
            expanded: false
            sizes: titleSizes
        }
    }

    delegate: Item {
        id: row

        required property int index
        required property var model
        readonly property var entry: list.entryAt(index, model)
        readonly property string title: entry.title
        readonly property url source: entry.source
        readonly property var props: entry.props
        // The loaded content: null until it is there, and again once it has
        // gone. The row reads the content through it, never through its
        // loader, which may go before the row does as a list is torn down.
        property Item content: null
        readonly property bool expanded: content ? content.expanded : false

        // The item with the focus lies in the content.
        function holdsFocus() {
            for (let item = Window.activeFocusItem; item; item = item.parent) {
                if (item === content)
                    return true
            }
            return false
        }

        width: ListView.view.width
        height: bar.height + (expanded && content ? content.height : 0)
        clip: true

        // Collapsed, the row takes the focus out of its content.
        onExpandedChanged: {
            if (!expanded && content && holdsFocus())
                forceActiveFocus()
        }

        Behavior on height {
            NumberAnimation {
                property: "height"
                duration: 100
            }
        }

        CExpandedList.Title {
            id: bar

            name: row.title
            expanded: row.expanded
            pointSize: list.titlePointSize

            MouseArea {
                anchors.fill: parent
                onClicked: {
                    if (row.content)
                        row.content.expanded = !row.content.expanded
                }
            }
        }

        Loader {
            id: loader

            // What it loaded from: another source at this row loads anew.
            property string loaded

            anchors.top: bar.bottom
            width: row.width
            Component.onCompleted: load()
            onLoaded: row.content = item

            function load() {
                loaded = String(row.source)
                setSource(row.source, row.props)
            }

            Connections {
                target: row

                function onSourceChanged() {
                    if (String(row.source) !== loader.loaded)
                        loader.load()
                }
            }
        }
    }
}
