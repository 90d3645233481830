import QtQuick
import "../Components/Text" as CText
import "." as Modem

// The identity, versions, hardware revisions and temperatures of the
// connected modem, and its ADC readings under them.
Item {
    id: view

    required property var model
    readonly property var info: model.info

    // A value that does not fit beside its name stands under it.
    component Line: CText.Param {
        stacks: true
    }

    height: childrenRect.height

    Line {
        id: receiverId

        anchors.top: parent.top
        param: view.info.id
    }

    Line {
        id: modelRow

        anchors.top: receiverId.bottom
        param: view.info.model
    }

    Line {
        id: serialNum

        anchors.top: modelRow.bottom
        param: view.info.serialNum
    }

    Line {
        id: verFw

        anchors.top: serialNum.bottom
        param: view.info.verFw
    }

    Line {
        id: verBl

        anchors.top: verFw.bottom
        param: view.info.verBl
    }

    Line {
        id: cpuNum

        anchors.top: verBl.bottom
        param: view.info.cpuNum
    }

    Line {
        id: revDig

        anchors.top: cpuNum.bottom
        param: view.info.revDig
    }

    Line {
        id: revRf

        anchors.top: revDig.bottom
        param: view.info.revRf
    }

    Line {
        id: thempDig

        anchors.top: revRf.bottom
        param: view.info.thempDig
    }

    Line {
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
