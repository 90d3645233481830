import QtQuick
import Enums
import Kit
import "parts" as Parts

// The portrait satellites page of a scripted Razero receiver, on its sky
// plot tab.
Harness {
    id: root
    width: 420
    height: 720
    landscape: false
    mobilePortrait: true

    Parts.ScriptedSky {
        window: root
        view: "qrc:/main/Qml/Android/Satellites.qml"
        properties: ({ "page": Enums.LastActivePage.Satellites })
        tab: 1
    }
}
