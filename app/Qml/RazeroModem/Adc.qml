import QtQuick
import "../Components/Text" as CText

// The modem's ADC readings under their subtitle.
Item {
    id: view

    required property var model

    height: childrenRect.height

    CText.Subtitle {
        id: title

        height: root.modelStyle.size.height.cell
        text: qsTr("ADC")
    }

    CText.Param {
        id: rssi

        anchors.top: title.bottom
        param: view.model.rssi
    }

    CText.Param {
        id: ant

        anchors.top: rssi.bottom
        param: view.model.ant
    }

    CText.Param {
        id: pwr

        anchors.top: ant.bottom
        param: view.model.pwr
    }

    CText.Param {
        anchors.top: pwr.bottom
        param: view.model._8v4
    }
}
