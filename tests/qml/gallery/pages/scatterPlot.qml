import QtQuick
import Kit

// The scatter plot over the real model, fed a cloud of fixes, floats and
// standalone positions around one point; one fix is picked.
Harness {
    id: root
    width: 420
    height: 820

    property point picked

    ScatterPlotFeed { id: feed }

    Loader {
        anchors.fill: parent
        Component.onCompleted: {
            const plot = feed.model
            plot.start()
            // A repeatable cloud: fixes close together, floats and
            // standalone positions further out.
            let seed = 7
            const next = () => {
                seed = (seed * 16807) % 2147483647
                return seed / 2147483647 - 0.5
            }
            const kinds = [4, 4, 4, 4, 4, 4, 3, 3, 1]
            for (let i = 0; i < 45; ++i) {
                const kind = kinds[i % kinds.length]
                const spread = kind === 4 ? 0.00002 : kind === 3 ? 0.00006 : 0.00015
                const lat = 59.9386 + next() * spread
                const lon = 30.3141 + next() * spread * 2
                feed.fix(lat, lon, 42.5 + next() * (kind === 4 ? 0.03 : 0.3), kind)
                if (i === 0)
                    root.picked = Qt.point(lon, lat)
            }
            plot.stop()
            setSource("qrc:/main/Qml/Tools/ScatterPlot.qml", { model: plot })
            plot.plane.selectByPos(Qt.color("#008000"), root.picked.x, root.picked.y)
        }
    }
}
