#include "receiver/model/tools/ntrip/Client.h"

namespace receiver::model::tools::ntrip {

namespace {

using Input = receiver::data::tools::ntrip::client::server::Input;

Input inputOf(settings::receiver::tools::ntrip::IClient& settings)
{
    Input input;
    input.host = settings.host().value();
    input.port = settings.port().value();
    input.login = settings.login().value();
    input.password = settings.password().value();
    input.mountPoint = settings.mountPoint().value();
    input.nmea.enable = settings.nmea().enable().value();
    // The choices set the rest.
    input.nmea.period = receiver::data::tools::ntrip::client::server::input::Nmea::Every5Seconds;
    input.version = Input::Ntrip2;
    input.dataFormat = Input::Rtcm3;
    input.receiver = Input::Unknown;
    return input;
}

// A mount point goes into the request line of the caster's request:
// control characters would end or split it.
QString withoutControls(QString value)
{
    value.removeIf([](QChar c) {
        return c.unicode() < 0x20 || c.unicode() == 0x7f || c.category() == QChar::Other_Control;
    });
    return value;
}

} // namespace

Client::Client(settings::receiver::tools::ntrip::IClient& settings, receiver::data::tools::ntrip::IClient& data)
    : ExpandedObject(settings)
    , m_settings(settings)
    , m_data(data)
    , m_recents(settings.recents())
    , m_sourceTable(data.sourceTable())
    , m_corrections(data.correction())
    , m_input(inputOf(settings))
    , m_nmea(settings.nmea(), m_input.nmea)
    , m_version(settings.version(), m_input)
    , m_dataFormat(settings.dataFormat(), m_input)
    , m_receiver(settings.receiver(), m_input)
{
    m_data.attachObserver(this);

    connect(this, &Client::update, this, &Client::refreshInfo);
    // The section closed, its page left or the receiver gone: the next
    // opening asks the caster again.
    connect(this, &Client::idle, this, [this] { m_asked = false; });
    connect(&m_recents, &client::Recents::select, this, &Client::chooseRecent);
    connect(&m_sourceTable, &client::SourceTable::request, this, [this] { m_data.requestSourceTable(m_input); });
    connect(&m_sourceTable, &client::SourceTable::selectMountPoint, this, &Client::setMountPoint);
    connect(&m_corrections, &client::Corrections::request, this, [this] { m_data.requestCorrections(m_input); });
}

Client::~Client()
{
    m_data.attachObserver(nullptr);
}

void Client::setHost(QString const& value)
{
    m_asked = false;
    m_settings.host().setValue(value);
    m_input.host = value;
    emit hostChanged();
}

void Client::setPort(int value)
{
    m_asked = false;
    m_settings.port().setValue(value);
    m_input.port = value;
    emit portChanged();
}

void Client::setLogin(QString const& value)
{
    m_asked = false;
    m_settings.login().setValue(value);
    m_input.login = value;
    emit loginChanged();
}

void Client::setPassword(QString const& value)
{
    m_asked = false;
    // Kept by the settings layer only, in its private file.
    m_settings.password().setValue(value);
    m_input.password = value;
    emit passwordChanged();
}

void Client::setMountPoint(QString const& value)
{
    QString const mountPoint = withoutControls(value);
    m_settings.mountPoint().setValue(mountPoint);
    m_input.mountPoint = mountPoint;
    emit mountPointChanged();
}

void Client::infoReplied(receiver::data::tools::ntrip::client::server::Output const& output)
{
    // Only a caster that names itself is remembered.
    if (!output.server.isEmpty()) {
        m_serverInfo = output.ntripVersion.isEmpty()
            ? output.server
            : QStringLiteral("%1, %2").arg(output.server, output.ntripVersion);
        m_recents.add(m_input.host, m_input.port);
    }
    emit serverInfoChanged();
}

void Client::infoCanceled(QString const&)
{
}

void Client::sourceTableUpdated()
{
    emit m_sourceTable.updated();
}

void Client::refreshInfo()
{
    // A section made anew (its row scrolled out of the list and back, or
    // laid out again) asks nothing: the caster was asked for this opening.
    if (m_asked)
        return;
    m_asked = true;
    m_serverInfo.clear();
    emit serverInfoChanged();
    m_data.requestInfo(m_input);
}

void Client::chooseRecent(QString const& host, int port)
{
    m_asked = false;
    m_settings.host().setValue(host);
    m_input.host = host;
    m_settings.port().setValue(port);
    m_input.port = port;
    emit hostChanged();
    emit portChanged();
    emit update();
}

} // namespace receiver::model::tools::ntrip
