import QtQuick
import ".." as C

// The caption of a button that may be too narrow for its text: the text
// breaks at word boundaries into at most two lines that fit the button's
// height, and a word still wider than the button shrinks the whole caption,
// down to `minimumPointSize`. A caption that fits is drawn as the button's
// own caption would be.
C.Text {
    id: caption

    required property var button

    text: button.text
    font.pointSize: button.font.pointSize
    font.capitalization: button.font.capitalization
    wrapMode: Text.WordWrap
    fontSizeMode: Text.Fit
    minimumPointSize: Math.min(9, button.font.pointSize)
    lineHeightMode: Text.FixedHeight
    lineHeight: Math.max(0.8 * metrics.height, Math.min(metrics.height, height / maximumLineCount))

    FontMetrics {
        id: metrics
        font: caption.font
    }
}
