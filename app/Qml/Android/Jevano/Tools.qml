import QtQuick
import ".." as VAndroid

// The Jevano receiver's tools in portrait: the scatter plot and the
// additional tools as two tabs. It opens at the scatter plot every time.
VAndroid.Tools {
    key: ""
    modelTools: root.communicationModel.jevanoModel.tools
    additional: "qrc:/main/Qml/Jevano/Tools/Additional.qml"
}
