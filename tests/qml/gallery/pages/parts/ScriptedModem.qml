import QtQuick
import Enums
import Kit

// A modem page of a scripted Razero modem over the program's own modem
// models, on a TCP line to 127.0.0.1, its configuration read: `view` loaded
// with `properties` once the modem is found, `page` shown. The window's page
// is complete once the view is loaded and the configuration read.
Item {
    id: modem

    required property var window
    required property string view
    required property int page
    property var properties: ({ "page": page })
    property var expand: []

    anchors.fill: parent

    ModemPeer {
        id: rig

        onDeviceConnected: {
            modem.window.mainModel.connectDevice()
            loader.setSource(modem.view, modem.properties)
        }
        onDeviceNotFound: console.warn("the scripted modem was not found")
    }

    Loader {
        id: loader

        anchors.fill: parent
    }

    Binding {
        target: modem.window
        property: "complete"
        value: loader.status === Loader.Ready && rig.model.params.info.id.value !== ""
    }

    Component.onCompleted: {
        window.communicationModel.razeroModemModel = rig.model
        window.communicationModel.terminalModeModel = rig.terminalMode
        window.communicationModel.connectionModel = { "serialPort": function() { return rig.serial } }
        window.settingsModel.family = "razeroModem"
        window.settingsModel.mainToolbar.lastActivePage = page
        for (const name of expand)
            name.split(".").reduce((o, key) => o[key], rig.model).expanded = true
        rig.actAsModem([
            "inf,id  M-9", "adc,rssi  -71", "uhf,ser  S-123", "uhf,srev  B", "uhf,pwr  H",
            "uhf,mode  DUPLEX", "uhf,prt  TRIMTALK", "uhf,sbaud  115200", "uhf,baud  9600",
            "uhf,rx  433.125 MHz", "uhf,tx  433.125 MHz", "uhf,flow  410", "uhf,fupp  470", "uhf,supply  on",
            "blt,mode  slave", "blt,passphrase  RZ-M1", "blt,pin  1234", "blt,destname  base",
            "net,wlan,mode  ap", "net,wlan,ap,ssid  rz", "net,wlan,ap,passphrase  oldpass",
            "net,wlan,auth  wpa2", "route,rx  rs", "route,tx  bt", "led,status  wifi"
        ].join("\t\n"))
        rig.openTcp(true)
    }
}
