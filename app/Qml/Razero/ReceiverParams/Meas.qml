import QtQuick
import QtQuick.Controls
import "../../Components" as C

// The measurements panel: navigation data and sensors as collapsible
// sections. Nothing is ever pushed onto this stack.
StackView {
    id: meas

    required property int page
    required property var model

    clip: true

    initialItem: C.ExpandedList {
        model: [
            { title: qsTr("Navigation Data"),
              source: "qrc:/main/Qml/Razero/ReceiverParams/Meas/Current.qml",
              props: { page: meas.page, model: meas.model.current } },
            { title: qsTr("Sensors"),
              source: "qrc:/main/Qml/Razero/ReceiverParams/Meas/Sensors.qml",
              props: { page: meas.page, model: meas.model.sensors } }
        ]
    }
}
