/*
 * Builds the table that turns group and parameter keys into titles, and looks them up. The
 * constructor fills a map of groups, each with its own map of parameters, and nothing changes it
 * afterwards. A lookup finds the group, then the parameter, and calls the stored function, so the
 * translation happens at that moment. A key that is not found yields a shared empty entry, which
 * the title methods recognise by its missing title function; they log the key and return a null
 * text.
 */
#include "razeroModem/data/command/data/Helper.h"

#include "razeroModem/data/command/data/Id.h"
#include "utils/Title.h"

#include <QDebug>
#include <QObject>

#include <memory>

namespace razero_modem::data::command::data {

namespace {

void logMissing(QByteArrayView key)
{
    qDebug() << key.toByteArray();
}

} // namespace

IHelper& Helper::instance()
{
    // The constructor is private, so std::make_unique could not call it; hence the plain new.
    // Initialisation of a local static runs once, even with several threads.
    static std::unique_ptr<Helper> const m_instance(new Helper);
    return *m_instance;
}

// Titles that occur in several places are created once here and copied into the entries below.
// They are initialised before the body runs, so the table can use them.
Helper::Helper()
    : m_fnPwr([] { return QObject::tr("Power"); })
    , m_fnMode([] { return QObject::tr("Mode"); })
    , m_fnPassPhrase([] { return QObject::tr("Pass Phrase"); })
    , m_fnSsid([] { return QObject::tr("SSID"); })
    , m_fnPort([] { return QObject::tr("Port"); })
    , m_fnAp([] { return QObject::tr("AP"); })
    , m_fnIp([] { return QObject::tr("IP"); })
{
    // Each entry is a key with its title and sub-title functions; an empty second pair of braces
    // means no sub-title. The temperature titles put the degree sign in place of %1 after
    // translation, and "Eoch" is a fixed text that is not translated.
    m_groups.insert(Id::Inf, Group{ [] { return QObject::tr("Info"); }, {
        { Id::Id_, { [] { return QObject::tr("Id"); }, {} } },
        { Id::Model, { [] { return QObject::tr("Model"); }, {} } },
        { Id::SerialNum, { [] { return QObject::tr("Serial number"); }, {} } },
        { Id::VerFw, { [] { return QObject::tr("Firmware"); }, {} } },
        { Id::VerBl, { [] { return QObject::tr("Bootloader"); }, {} } },
        { Id::CpuNum, { [] { return QObject::tr("CPU"); }, {} } },
        { Id::RevDig, { [] { return QObject::tr("Digital"); }, {} } },
        { Id::RevRf, { [] { return QObject::tr("RF"); }, {} } },
        { Id::ThempDig, { [] { return QObject::tr("Temperature Digital, %1C").arg(utils::Title::degree()); }, {} } },
        { Id::ThempRf, { [] { return QObject::tr("Temperature RF, %1C").arg(utils::Title::degree()); }, {} } },
        { Id::Eoch, { [] { return QStringLiteral("Eoch"); }, {} } },
        { Id::WlanIpAddr, { [] { return QObject::tr("Address"); }, m_fnIp } },
    } });

    m_groups.insert(Id::Adc, Group{ [] { return QObject::tr("ADC"); }, {
        { Id::Rssi, { [] { return QObject::tr("Rssi"); }, {} } },
        { Id::Ant, { [] { return QObject::tr("Antenna"); }, {} } },
        { Id::Pwr, { m_fnPwr, {} } },
        { Id::_8v4, { [] { return QObject::tr("8v4"); }, {} } },
    } });

    m_groups.insert(Id::Led, Group{ [] { return QObject::tr("LED"); }, {
        { Id::Status, { [] { return QObject::tr("Status"); }, {} } },
    } });

    m_groups.insert(Id::Route, Group{ [] { return QObject::tr("Route"); }, {
        { Id::Rx, { [] { return QObject::tr("Rx"); }, {} } },
        { Id::Tx, { [] { return QObject::tr("Tx"); }, {} } },
    } });

    // The key "passphrase" is titled "Device Name" here because that is what it holds in this
    // group.
    m_groups.insert(Id::Blt, Group{ [] { return QObject::tr("Bluetooth"); }, {
        { Id::PassPhrase, { [] { return QObject::tr("Device Name"); }, {} } },
        { Id::Pin, { [] { return QObject::tr("Device Pin"); }, {} } },
        { Id::DestName, { [] { return QObject::tr("Destination Name"); }, {} } },
        { Id::Mode, { m_fnMode, {} } },
    } });

    // The unit stands in the RX and TX titles because Uhf::setValue() cuts " MHz" off those
    // values.
    m_groups.insert(Id::Uhf, Group{ [] { return QObject::tr("UHF"); }, {
        { Id::Ser, { [] { return QObject::tr("Serial Number"); }, {} } },
        { Id::SRev, { [] { return QObject::tr("Revision"); }, {} } },
        { Id::Pwr, { [] { return QObject::tr("Power "); }, {} } },
        { Id::Mode, { m_fnMode, {} } },
        { Id::Prt, { [] { return QObject::tr("Protocol"); }, {} } },
        { Id::Sbaud, { [] { return QObject::tr("SBaud Rate"); }, {} } },
        { Id::Baud, { [] { return QObject::tr("Baud Rate"); }, {} } },
        { Id::Rx, { [] { return QObject::tr("RX, MHz"); }, {} } },
        { Id::Tx, { [] { return QObject::tr("TX, MHz"); }, {} } },
        { Id::Flow, { [] { return QObject::tr("Frequency Low Bound, MHz"); }, {} } },
        { Id::Fupp, { [] { return QObject::tr("Frequency Upper Bound, MHz"); }, {} } },
        { Id::Supply, { [] { return QObject::tr("Supply"); }, {} } },
    } });

    // The same title serves several keys here, so the sub-title tells them apart: "ap,ssid" and
    // "ip,ssid" are both "SSID", under "AP" and "IP".
    m_groups.insert(Id::Wlan, Group{ [] { return QObject::tr("WLAN"); }, {
        { Id::Mode, { m_fnMode, {} } },
        { Id::ApSsid, { m_fnSsid, m_fnAp } },
        { Id::ApPassPhrase, { m_fnPassPhrase, m_fnAp } },
        { Id::Auth, { [] { return QObject::tr("Security"); }, {} } },
        { Id::IpSsid, { m_fnSsid, m_fnIp } },
        { Id::IpPassPhrase, { m_fnPassPhrase, m_fnIp } },
        { Id::TcpSlot0Port, { m_fnPort, [] { return QObject::tr("TCP Slot0"); } } },
        { Id::TcpSlot1Port, { m_fnPort, [] { return QObject::tr("TCP Slot1"); } } },
        { Id::TcpSlot2Port, { m_fnPort, [] { return QObject::tr("TCP Slot2"); } } },
    } });
}

Helper::Group const& Helper::group(QByteArrayView key) const
{
    // A static object, so that the returned reference stays valid after the call.
    static Group const missing;
    auto const it = m_groups.constFind(key);
    return it == m_groups.cend() ? missing : it.value();
}

// Needs nothing from the table but the group it is given. An empty group has no parameters, so it
// too ends at the empty entry.
Helper::Param const& Helper::param(Group const& group, QByteArrayView key)
{
    static Param const missing;
    auto const it = group.params.constFind(key);
    return it == group.params.cend() ? missing : it.value();
}

QString Helper::titleGroup(QByteArrayView group)
{
    // The argument hides the method of the same name, hence this->.
    Group const& entry = this->group(group);
    if (!entry.title) {
        logMissing(group);
        return {};
    }
    return entry.title();
}

QString Helper::titleParam(QByteArrayView group, QByteArrayView param)
{
    Group const& entry = this->group(group);
    // The group is tested first, so an unknown group logs its own key and not that of the
    // parameter.
    if (!entry.title) {
        logMissing(group);
        return {};
    }
    Param const& p = this->param(entry, param);
    // Calling an empty std::function throws std::bad_function_call, so this test must come before
    // the call.
    if (!p.title) {
        logMissing(param);
        return {};
    }
    return p.title();
}

QString Helper::subTitleParam(QByteArrayView group, QByteArrayView param)
{
    Group const& entry = this->group(group);
    if (!entry.title) {
        logMissing(group);
        return {};
    }
    Param const& p = this->param(entry, param);
    if (!p.title) {
        logMissing(param);
        return {};
    }
    // A known parameter without a sub-title is a normal case: it gives a null text and no log
    // entry, unlike an unknown key.
    return p.subTitle ? p.subTitle() : QString();
}

} // namespace razero_modem::data::command::data
