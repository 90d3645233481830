import QtQuick

// A text's place in a size group (SizeGroup): the member joins the group
// named now, leaves the one before and leaves when it goes, and measures
// the size at which its text fits its room on its own (`fittingPointSize`,
// by a hidden copy of the text, FitSize) while `measures`. The room is the
// text's own unless the text gives another (a caption's is its button's).
QtObject {
    id: member

    required property Text of
    property SizeGroup group: null
    property bool measures: true
    // The text's own size and the least it may take.
    required property real pointSize
    required property real floor
    property real roomWidth: of.width
    property real roomHeight: of.height
    // The size at which the text fits its room on its own (0 while not
    // measured).
    readonly property real fittingPointSize: copy.item ? copy.item.fitted : 0
    // The hidden copy; it is no child of the text, so that it is no part
    // of the view.
    readonly property Loader copy: Loader {
        active: member.measures
        sourceComponent: FitSize {
            of: member.of
            pointSize: member.pointSize
            floor: member.floor
            width: member.roomWidth
            height: member.roomHeight
        }
    }
    // The group joined now.
    property QtObject joined: null

    // Joins the group named now, leaving the one before.
    function join() {
        if (joined === group)
            return
        if (joined)
            joined.leave(member)
        joined = group
        if (group)
            group.join(member)
    }

    onGroupChanged: join()
    Component.onCompleted: join()
    Component.onDestruction: {
        if (joined)
            joined.leave(member)
    }
}
