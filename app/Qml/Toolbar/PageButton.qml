import QtQuick
import "../Components/Toolbar" as CToolbar

// The page tool-bar button under its second path; the same component as
// Components/Toolbar/PageButton.
CToolbar.PageButton {
}
