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
ListView {
    id: list

    // The size of the titles, 0 until they are measured.
    readonly property real titlePointSize: titleSizes.pointSize

    clip: true

    CText.SizeGroup {
        id: titleSizes
    }

    // A bar for every title, as wide as the rows' bars and no part of the
    // view, that measures the size at which its title fits on its own.
    Instantiator {
        model: list.model
        delegate: CExpandedList.Title {
            required property var model

            width: list.width
            name: (model.modelData !== undefined ? model.modelData : model).title
            expanded: false
            sizes: titleSizes
        }
    }

    delegate: Item {
        id: row

        required property var model
        // A JS array gives its entries as modelData, a list model as roles.
        readonly property var entry: model.modelData !== undefined ? model.modelData : model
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

            anchors.top: bar.bottom
            width: row.width
            Component.onCompleted: setSource(row.source, row.props)
            onLoaded: row.content = item
        }
    }
}
