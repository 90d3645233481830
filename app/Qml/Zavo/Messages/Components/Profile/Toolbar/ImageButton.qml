import QtQuick
import "../../../../../Components/Toolbar" as CToolbar

// A square icon button that shows `srcFocus` while the pointer is over it
// and `srcUp` otherwise: the page tool bars' button, a little taller, that
// keeps its look while the window is disabled.
CToolbar.PageButton {
    height: parent ? parent.height * 0.85 : 0
    showDisabled: false
}
