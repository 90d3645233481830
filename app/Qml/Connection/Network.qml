import QtQuick
import "Network" as NW

// The end point of a new network connection and its optional HTTP proxy;
// every edit goes to the models at once.
Item {
    id: editor

    required property var modelPort
    readonly property var network: modelPort.network
    readonly property var proxy: modelPort.proxy

    width: parent ? parent.width : 0
    height: childrenRect.height

    NW.Host {
        id: host

        anchors.top: parent.top
        model: editor.network
    }

    NW.Port {
        id: port

        anchors.top: host.bottom
        model: editor.network
    }

    NW.Login {
        id: login

        anchors.top: port.bottom
        model: editor.network
    }

    NW.Password {
        id: password

        anchors.top: login.bottom
        model: editor.network
    }

    NW.Proxy {
        anchors.top: password.bottom
        anchors.topMargin: 16
        model: editor.proxy
        checked: editor.proxy.enable

        onCheckedChanged: editor.proxy.enable = checked
    }
}
