import QtQuick
import QtQuick.Window
import "qrc:/main/Qml/Android" as VAndroid

// The program's phone window as on a phone held upright: the views read
// the platform from the window, so this one says Android in portrait and
// fills the (upright) screen. The window's own choice of the view set asks
// for the portrait flag, which is this window's here.
VAndroid.MainWindow {
    id: root

    readonly property bool android: true
    readonly property bool mobilePortrait: !landscape

    function portraitViews() {
        return mobilePortrait
    }

    width: Screen.width
    height: Screen.height
}
