import QtQuick
import "." as CGroup

// A titled panel of a page from the page's top to its bottom, within the
// default margin; the page places it across.
CGroup.Block {
    anchors.top: parent ? parent.top : undefined
    anchors.bottom: parent ? parent.bottom : undefined
    anchors.topMargin: root.modelStyle.size.margin.def
    anchors.bottomMargin: anchors.topMargin
}
