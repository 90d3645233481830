import QtQuick
import QtQml
import "ExpandedList" as CExpandedList
import "Text" as CText

// A list of collapsible sections. Each row of `model` (a JS array, or a
// list model with these roles) gives `title`, `source` and `props`; the
// row's title bar sits over the content loaded from `source` with `props`,
// whose root (ExpandedList/Actions) holds the `expanded` state. A click on
// the bar flips it; the row height follows with a short animation. The
// content stays loaded while collapsed. The titles are drawn at one size:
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
        readonly property bool expanded: loader.item ? loader.item.expanded : false

        width: ListView.view.width
        height: bar.height + (expanded && loader.item ? loader.item.height : 0)
        clip: true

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
                onClicked: loader.item.expanded = !loader.item.expanded
            }
        }

        Loader {
            id: loader

            anchors.top: bar.bottom
            width: row.width
            Component.onCompleted: setSource(row.source, row.props)
        }
    }
}
