import QtQuick
import Kit
import "parts" as Parts

// The satellites page of a scripted Razero receiver: the table and the sky
// plot with the elevation mask at 15 degrees.
Harness {
    id: root
    width: 1100
    height: 640

    Parts.ScriptedSky {
        window: root
        view: "qrc:/main/Qml/Satellites.qml"
    }
}
