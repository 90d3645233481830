import QtQuick
import "../../../../Components/Text" as CText
import ".." as VParameters

// The Ethernet state and, while connected, the IP address.
VParameters.Status {
    id: status

    CText.ParamDynHgt {
        y: 2
        width: parent.width
        widthValue: width * 0.7
        param: ({ name: qsTr("IP"), value: status.model.ip })
    }
}
