import QtQuick
import settings.Model
import "../Components/Group" as CGroup

// The framed language panel.
CGroup.List {
    name: qsTr("Language")
    source: "qrc:/main/Qml/Menu/Language/List.qml"
    props: { "model": SettingsModel.language }
}
