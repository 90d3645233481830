import QtQuick

// One size for texts that stand together: the titles of a table header or
// the captions of a row of buttons. Each text of the group tells the size at
// which it fits its own room on its own (`fittingPointSize`), and every text
// is drawn at the smallest of them, so that no title or caption stands out
// smaller than its neighbours. A text joins by naming the group as its
// `sizes` (through its SizeMember, which measures it); each keeps to its own
// floor (`minimumPointSize`).
QtObject {
    // The members (SizeMember) of the texts that joined.
    property var members: []
    // The smallest size a text of the group fits at; 0 while none has
    // been measured.
    readonly property real pointSize: {
        let least = 0
        for (const member of members) {
            const size = member.fittingPointSize
            if (size > 0)
                least = least > 0 ? Math.min(least, size) : size
        }
        return least
    }

    function join(member) {
        members = members.concat([member])
    }

    function leave(member) {
        members = members.filter(m => m !== member)
    }
}
