import QtQuick
import "../../Components" as C
import "../../Components/Text" as CText
import "../../Components/TextField" as CTextField

// The AFRM settings of the receiver: period and count, and the count that
// remains.
Item {
    id: afrm

    required property int page
    required property var model

    height: childrenRect.height

    CTextField.Param {
        id: period

        anchors.top: parent.top
        width: afrm.width
        param: afrm.model.period
    }

    CTextField.Param {
        id: count

        anchors.top: period.bottom
        width: afrm.width
        param: afrm.model.count
    }

    CText.Param {
        anchors.top: count.bottom
        width: afrm.width
        param: afrm.model.countRemains
    }

    C.PageAction {
        page: afrm.page
        model: afrm.model
    }
}
