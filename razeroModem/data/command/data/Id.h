/*
 * Names the keys by which groups and parameters are found, both in the title table and in the
 * groups' dispatch of values. Comparison goes by the bytes, so a key read from the modem matches
 * the constant with the same text. A parameter key is unique only within its group: "mode" or "rx"
 * means something only together with the group key.
 */
#pragma once

#include <QByteArrayView>

namespace razero_modem::data::command::data {

// The modem's group and parameter keys, as the configuration list reports them
// and as the change commands write them back. Views on static texts: they are
// valid for the whole run and may be kept.
struct Id
{
    // groups
    static constexpr QByteArrayView Inf{"inf"};
    static constexpr QByteArrayView Adc{"adc"};
    static constexpr QByteArrayView Led{"led"};
    static constexpr QByteArrayView Route{"route"};
    static constexpr QByteArrayView Blt{"blt"};
    static constexpr QByteArrayView Uhf{"uhf"};
    // The comma belongs to the key; the whole text is matched as one.
    static constexpr QByteArrayView Wlan{"net,wlan"};

    // parameters
    static constexpr QByteArrayView Id_{"id"};
    static constexpr QByteArrayView Model{"model"};
    static constexpr QByteArrayView SerialNum{"serialnum"};
    static constexpr QByteArrayView VerFw{"ver_fw"};
    static constexpr QByteArrayView VerBl{"ver_bl"};
    static constexpr QByteArrayView CpuNum{"cpunum"};
    static constexpr QByteArrayView RevDig{"rev_dig"};
    static constexpr QByteArrayView RevRf{"rev_rf"};
    static constexpr QByteArrayView ThempDig{"themp_dig"};
    static constexpr QByteArrayView ThempRf{"themp_rf"};
    static constexpr QByteArrayView Eoch{"eoch"};
    static constexpr QByteArrayView WlanIpAddr{"wlan,ipaddr"};
    static constexpr QByteArrayView Rssi{"rssi"};
    static constexpr QByteArrayView Ant{"ant"};
    // Used by both "adc" and "uhf".
    static constexpr QByteArrayView Pwr{"pwr"};
    // The underscore is needed because a C++ name cannot begin with a digit.
    static constexpr QByteArrayView _8v4{"8v4"};
    static constexpr QByteArrayView Status{"status"};
    // In "route" this is a choice from a list, in "uhf" a frequency kept as text; the same holds
    // for "tx".
    static constexpr QByteArrayView Rx{"rx"};
    static constexpr QByteArrayView Tx{"tx"};
    // The Bluetooth device name, despite its text; the WLAN pass phrases have keys of their own.
    static constexpr QByteArrayView PassPhrase{"passphrase"};
    static constexpr QByteArrayView Pin{"pin"};
    static constexpr QByteArrayView DestName{"destname"};
    // Shared by "blt", "uhf" and "wlan", where each group gives it its own handling.
    static constexpr QByteArrayView Mode{"mode"};
    static constexpr QByteArrayView Ser{"ser"};
    static constexpr QByteArrayView SRev{"srev"};
    static constexpr QByteArrayView Flow{"flow"};
    static constexpr QByteArrayView Fupp{"fupp"};
    static constexpr QByteArrayView Prt{"prt"};
    static constexpr QByteArrayView Sbaud{"sbaud"};
    static constexpr QByteArrayView Baud{"baud"};
    static constexpr QByteArrayView Supply{"supply"};
    // The part before the comma separates these from the "ip," keys with the same ending.
    static constexpr QByteArrayView ApSsid{"ap,ssid"};
    static constexpr QByteArrayView ApPassPhrase{"ap,passphrase"};
    static constexpr QByteArrayView Auth{"auth"};
    static constexpr QByteArrayView IpSsid{"ip,ssid"};
    static constexpr QByteArrayView IpPassPhrase{"ip,passphrase"};
    static constexpr QByteArrayView TcpSlot0Port{"tcpslot0,port"};
    static constexpr QByteArrayView TcpSlot1Port{"tcpslot1,port"};
    static constexpr QByteArrayView TcpSlot2Port{"tcpslot2,port"};
};

} // namespace razero_modem::data::command::data
