import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material as QQC
import "RoundedScale.js" as RoundedScale

// The push button of the program: style height and font, captions as
// written, corners rounded by `roundedScale`, flat until pressed.
QQC.Button {
    id: button

    readonly property var modelSize: root.modelStyle.size
    property int roundedScale: RoundedScale.SmallScale

    implicitHeight: modelSize.height.button
    leftPadding: 2
    rightPadding: 2
    font.pointSize: modelSize.text.button
    font.capitalization: Font.MixedCase
    Material.elevation: down ? 2 : 0

    Binding {
        target: button.background
        property: "radius"
        value: button.roundedScale
    }
}
