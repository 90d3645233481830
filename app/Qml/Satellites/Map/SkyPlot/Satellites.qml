import QtQuick

// The satellites of the sky plot: each the icon of its system, centred on
// its elevation and azimuth, with its number at the icon's top-left corner;
// dimmed when not in use, hidden when its system is switched off.
Repeater {
    id: satellites

    required property real xCenter
    required property real yCenter
    required property real radius
    readonly property int heightCell: root.modelStyle.size.height.cell

    delegate: Image {
        id: satellite

        required property bool visibleStatus
        required property bool systemVisible
        required property string systemImage
        required property string satID
        required property color systemColor
        required property string elevation
        required property string azimuth
        // The receiver gives whole degrees as text; no number counts as 0.
        readonly property int el: whole(elevation)
        readonly property int az: whole(azimuth)
        readonly property real xCenter: satellites.xCenter
        readonly property real yCenter: satellites.yCenter
        readonly property real radius: satellites.radius

        function whole(text) {
            const value = parseInt(text, 10)
            return isNaN(value) ? 0 : value
        }

        // Azimuth clockwise from north at the top; elevation 90 in the
        // centre, 0 on the rim.
        function setSatPos() {
            const fi = Math.PI * (az - 90) / 180
            const ro = radius - el * radius / 90
            x = xCenter - width / 2 + ro * Math.cos(fi)
            y = yCenter - height / 2 + ro * Math.sin(fi)
        }

        height: satellites.heightCell
        width: height
        sourceSize.width: width
        sourceSize.height: height
        source: systemImage
        visible: systemVisible
        opacity: visibleStatus ? 1.0 : 0.1

        onElChanged: setSatPos()
        onAzChanged: setSatPos()
        onXCenterChanged: setSatPos()
        onYCenterChanged: setSatPos()
        onRadiusChanged: setSatPos()
        Component.onCompleted: setSatPos()

        Text {
            anchors.left: parent.left
            anchors.top: parent.top
            text: satellite.satID
            textFormat: Text.PlainText
            font.pointSize: 9
            font.bold: true
            color: satellite.systemColor
        }
    }
}
