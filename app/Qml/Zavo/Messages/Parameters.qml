import QtQuick
import "../../Components" as C

// The parameters panel of a Zavo receiver: the message set, ports, base and
// raw data sections as collapsible sections. Choice pages, message lists
// and profile choosers are pushed onto this stack over the list.
C.SectionStack {
    id: parameters

    required property int page
    required property var modelZavo
    readonly property var modelParameters: modelZavo.parameters
    readonly property var modelMessages: modelZavo.messages

    sections: [
        { title: qsTr("Message Set"),
          source: "qrc:/main/Qml/Zavo/Messages/Parameters/MessageSet.qml",
          props: { page: parameters.page, model: parameters.modelMessages.collection,
                   stack: parameters, modelMessages: parameters.modelMessages } },
        { title: qsTr("Ports"),
          source: "qrc:/main/Qml/Zavo/Messages/Parameters/Ports.qml",
          props: { page: parameters.page, model: parameters.modelParameters.ports, stack: parameters } },
        { title: qsTr("Base"),
          source: "qrc:/main/Qml/Zavo/Messages/Parameters/Base.qml",
          props: { page: parameters.page, model: parameters.modelParameters.base,
                   modelMessages: parameters.modelMessages, stack: parameters } },
        { title: qsTr("Raw Data"),
          source: "qrc:/main/Qml/Zavo/Messages/Parameters/RawData.qml",
          props: { page: parameters.page, model: parameters.modelParameters.rawData,
                   modelMessages: parameters.modelMessages, stack: parameters } }
    ]
}
