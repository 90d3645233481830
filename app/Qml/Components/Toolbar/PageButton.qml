import QtQuick

// The square icon button of the page tool bars: a coloured face that tells
// enabled, disabled and disabled-as-pressed apart, an icon for the normal,
// hover and disabled states, and `clicked()`. A button that does not
// `showDisabled` looks and hovers alike enabled or not.
Rectangle {
    id: button

    required property string srcUp
    required property string srcFocus
    property string srcDisable: ""
    property bool disableAsPressed: false
    property bool showDisabled: true
    readonly property bool looksEnabled: enabled || !showDisabled
    readonly property color colorTert: root.modelStyle.color.general.tertiary
    readonly property color colorSecU: root.modelStyle.color.general.secondary
    readonly property color colorSecX: root.modelStyle.color.disable.secondary
    readonly property color colorPrimX: root.modelStyle.color.disable.primary

    signal clicked()

    // The hover rule: while enabled, the focus icon under the pointer and
    // the normal icon elsewhere.
    function showHover() {
        if (looksEnabled)
            icon.source = area.containsMouse ? srcFocus : srcUp
    }

    height: parent ? parent.height * 0.8 : 0
    width: height
    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    radius: 6
    border.width: 2
    color: looksEnabled ? colorTert : (disableAsPressed ? colorSecU : colorSecX)
    border.color: looksEnabled ? colorSecU : (disableAsPressed ? colorTert : colorPrimX)

    onEnabledChanged: {
        if (srcDisable !== "")
            icon.source = enabled ? srcUp : srcDisable
    }
    onSrcDisableChanged: icon.source = enabled ? srcUp : srcDisable
    onSrcFocusChanged: {
        if (looksEnabled && area.containsMouse)
            icon.source = srcFocus
    }
    onSrcUpChanged: showHover()

    Image {
        id: icon

        anchors.fill: parent
        anchors.margins: 3
        sourceSize.width: width
        sourceSize.height: height
        // Follows srcUp until one of the rules above sets it.
        source: button.srcUp
    }

    MouseArea {
        id: area

        anchors.fill: parent
        hoverEnabled: true
        onContainsMouseChanged: button.showHover()
        onClicked: button.clicked()
    }
}
