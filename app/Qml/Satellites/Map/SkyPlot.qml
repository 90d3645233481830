import QtQuick
import "SkyPlot" as SkyPlot

// The sky seen from the antenna: the horizon on the rim, the zenith in the
// centre, north up and east to the right; rings at 60 and 30 degrees and
// the receiver's elevation mask, and the satellites above.
Item {
    id: plot

    required property var model
    readonly property real xCenter: rectSkyPlot.x + rectSkyPlot.width / 2
    readonly property real yCenter: rectSkyPlot.y + rectSkyPlot.height / 2
    readonly property real radius: rectSkyPlot.width / 2

    // Shows the mask ring for a mask above 0, hides it otherwise.
    function showMask(value) {
        elMask.degrees = value
        elMask.visibleCircle = value > 0
    }

    clip: true

    Component.onCompleted: {
        // A mask read before this plot was made.
        const known = plot.model ? plot.model.elevationMask : undefined
        if (known !== undefined && known !== "")
            showMask(parseInt(known, 10))
    }

    Rectangle {
        id: rectSkyPlot

        width: Math.min(plot.width, plot.height)
        height: width
        anchors.centerIn: parent
        border.width: 1
        radius: width

        SkyPlot.PredefinedCircle {
            degrees: 60
        }

        SkyPlot.PredefinedCircle {
            degrees: 30
        }

        SkyPlot.PredefinedCircle {
            degrees: 0
            visibleCircle: false
        }

        SkyPlot.PredefinedCircle {
            id: elMask

            objectName: "elMask"
            degrees: -1
            staticCircle: false
            visibleCircle: false
            visibleText: visibleCircle
        }
    }

    Connections {
        target: plot.model ? plot.model : null
        ignoreUnknownSignals: true

        function onElevationMaskUpdated(value) {
            plot.showMask(value)
        }
    }

    SkyPlot.Satellites {
        model: plot.model
        xCenter: plot.xCenter
        yCenter: plot.yCenter
        radius: plot.radius
    }
}
