import QtQuick

// One size for texts that stand together: the titles of a table header or
// the captions of a row of buttons. Each text of the group tells the size at
// which it fits its own room on its own (`fittingPointSize`), and every text
// is drawn at the smallest of them, so that no title or caption stands out
// smaller than its neighbours. A text joins by naming the group as its
// `sizes`; each keeps to its own floor (`minimumPointSize`).
QtObject {
    property var texts: []
    // The smallest size a text of the group fits at; 0 while none has
    // been measured.
    readonly property real pointSize: {
        let least = 0
        for (const text of texts) {
            const size = text.fittingPointSize
            if (size > 0)
                least = least > 0 ? Math.min(least, size) : size
        }
        return least
    }

    function join(text) {
        texts = texts.concat([text])
    }

    function leave(text) {
        texts = texts.filter(t => t !== text)
    }
}
