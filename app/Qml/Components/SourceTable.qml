import QtQuick
import "." as C

// The "Source Table" row of an NTRIP client: a click emits `activated`
// (where the user takes the focus and, as it needs, asks for the table),
// then pushes `pageUrl` on `stack` with the page content `content` and its
// properties `contentProps`.
C.PageRow {
    required property var model

    caption: qsTr("Source Table")
}
