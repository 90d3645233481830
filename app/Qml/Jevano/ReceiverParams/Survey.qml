import QtQuick
import QtQuick.Controls
import "../../Components" as C

// The survey panel: base, rover, positioning, antenna and power as
// collapsible sections. The sections' choice rows push their lists of
// values onto this stack, over the whole panel.
StackView {
    id: survey

    required property int page
    required property var model

    clip: true

    initialItem: C.ExpandedList {
        model: [
            { title: qsTr("Base"),
              source: "qrc:/main/Qml/Jevano/ReceiverParams/Survey/Base.qml",
              props: { page: survey.page, model: survey.model.base, stack: survey } },
            { title: qsTr("Rover"),
              source: "qrc:/main/Qml/Jevano/ReceiverParams/Survey/Rover.qml",
              props: { page: survey.page, model: survey.model.rover, stack: survey } },
            { title: qsTr("Positioning"),
              source: "qrc:/main/Qml/Jevano/ReceiverParams/Survey/Positioning.qml",
              props: { page: survey.page, model: survey.model.positioning } },
            { title: qsTr("Antenna"),
              source: "qrc:/main/Qml/Jevano/ReceiverParams/Survey/Antenna.qml",
              props: { page: survey.page, model: survey.model.antenna, stack: survey } },
            { title: qsTr("Power"),
              source: "qrc:/main/Qml/Jevano/ReceiverParams/Survey/Power.qml",
              props: { page: survey.page, model: survey.model.power, stack: survey } }
        ]

        C.PageAction {
            page: survey.page
            model: survey.model
        }
    }
}
