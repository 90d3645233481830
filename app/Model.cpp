#include "Model.h"

namespace {

// Received bytes as the terminal shows them: UTF-8 read back to Latin-1, so
// that a character from U+0080 to U+00FF becomes its one byte and anything
// else, a broken sequence included, becomes "?".
QByteArray forDisplay(QByteArray const& bytes)
{
    return QString::fromUtf8(bytes).toLatin1();
}

} // namespace

Model::Model(receiver::Signals& hub, settings::IConnection& connection)
    : m_communication(hub, connection)
{
    connect(this, &Model::openNewPort, this, [this] { openPort([this] { m_communication.openNewPort(); }); });
    connect(this, &Model::openLastPort, this, [this] { openPort([this] { m_communication.openLastPort(); }); });
    connect(this, &Model::openRecentPort, this,
            [this](qsizetype index) { openPort([this, index] { m_communication.openRecentPort(index); }); });
    connect(this, &Model::closeCurrentPort, &m_communication, &Communication::closeCurrentPort);
    connect(this, &Model::send, &m_communication, &Communication::send);
    connect(this, &Model::reconnect, &m_reconnectWaiter, &model::ReconnectWaiter::start);
    connect(this, &Model::reconnectEx, &m_reconnectWaiter, &model::ReconnectWaiter::startEx);
    connect(&m_communication, &Communication::connected, this, [this] {
        m_connected = true;
        emit connected();
    });
    connect(&m_communication, &Communication::disconnected, this, [this] {
        m_connected = false;
        emit disconnected();
    });
    connect(&m_communication, &Communication::downloadMode, this, [this](bool value) { m_downloadMode = value; });
    connect(&m_communication, &Communication::error_ex, this, &Model::error);
    connect(&m_communication, &Communication::message_ex, this, &Model::message);
    connect(&m_communication, &Communication::responsed_ex, this,
            [this](QByteArray const& body, QByteArray const& prefix) { emit responsed(body, QString::fromUtf8(prefix)); });
    connect(&m_communication, &Communication::responsedRawData, this,
            [this](QByteArray const& bytes) { emit responsedRawData(forDisplay(bytes)); });
    connect(&m_reconnectWaiter, &model::ReconnectWaiter::steped, this, &Model::message);
    connect(&m_reconnectWaiter, &model::ReconnectWaiter::finished, this, &Model::openLastPort);
}

Model::~Model() = default;

void Model::openPort(std::function<void()> const& open)
{
    emit m_reconnectWaiter.abort();
    open();
}
