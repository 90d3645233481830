import QtQuick
import "../Components/Text" as CText
import "." as Modem

// The identity, versions, hardware revisions and temperatures of the
// connected modem, and its ADC readings under them.
Item {
    id: view

    required property var model
    readonly property var info: model.info

    height: childrenRect.height

    CText.Param {
        id: receiverId

        anchors.top: parent.top
        param: view.info.id
    }

    CText.Param {
        id: modelRow

        anchors.top: receiverId.bottom
        param: view.info.model
    }

    CText.Param {
        id: serialNum

        anchors.top: modelRow.bottom
        param: view.info.serialNum
    }

    CText.Param {
        id: verFw

        anchors.top: serialNum.bottom
        param: view.info.verFw
    }

    CText.Param {
        id: verBl

        anchors.top: verFw.bottom
        param: view.info.verBl
    }

    CText.Param {
        id: cpuNum

        anchors.top: verBl.bottom
        param: view.info.cpuNum
    }

    CText.Param {
        id: revDig

        anchors.top: cpuNum.bottom
        param: view.info.revDig
    }

    CText.Param {
        id: revRf

        anchors.top: revDig.bottom
        param: view.info.revRf
    }

    CText.Param {
        id: thempDig

        anchors.top: revRf.bottom
        param: view.info.thempDig
    }

    CText.Param {
        id: thempRf

        anchors.top: thempDig.bottom
        param: view.info.thempRf
    }

    Modem.Adc {
        anchors.top: thempRf.bottom
        width: view.width
        model: view.model.adc
    }
}
