#include "Model.h"

#include "communication/TerminalSwitch.h"
#include "receiver/Signals.h"

#include <QMetaMethod>

#include <utility>

Model::Model(receiver::Signals& hub, settings::IConnection& connection)
    : m_communication(hub, connection)
{
    wire(hub);
}

Model::Model(receiver::Signals& hub, settings::IConnection& connection, communication::TerminalSwitch& terminal)
    : m_communication(hub, connection, terminal)
    , m_terminal(&terminal)
{
    wire(hub);
}

bool Model::isTerminalMode() const
{
    return m_terminal && m_terminal->active();
}

QString Model::retranslated(QString const& text)
{
    QString const again = receiver::StatusText::again(text);
    if (text == m_shown)
        m_shown = again;
    return again;
}

void Model::withdraw(QString const& text)
{
    if (!text.isEmpty() && text == m_shown)
        emit error(QString());
}

void Model::wire(receiver::Signals& hub)
{
    connect(this, &Model::openNewPort, this, [this] { openPort([this] { m_communication.openNewPort(); }); });
    connect(this, &Model::openLastPort, this, [this] { openPort([this] { m_communication.openLastPort(); }); });
    connect(this, &Model::openRecentPort, this,
            [this](qsizetype index) { openPort([this, index] { m_communication.openRecentPort(index); }); });
    connect(this, &Model::closeCurrentPort, this, [this] { m_closedClean = m_communication.closeCurrentPort(); });
    // What the user types goes on the hub as every line to the device does,
    // so that the hub's turns know of it: a "$" line is a request whose
    // answer is no stream.
    connect(this, &Model::send, &hub, &receiver::Signals::send);
    // A close that dropped what was sent last (a restart command held by flow
    // control) leaves the device as it was: no countdown hides the error.
    connect(this, &Model::reconnect, this, [this] {
        if (m_closedClean)
            emit m_reconnectWaiter.start();
    });
    connect(this, &Model::reconnectEx, this, [this](uint16_t seconds) {
        if (m_closedClean)
            emit m_reconnectWaiter.startEx(seconds);
    });
    connect(&m_communication, &Communication::connected, this, [this] {
        m_connected = true;
        emit connected();
    });
    connect(&m_communication, &Communication::disconnected, this, [this] {
        m_connected = false;
        m_decoder.reset();
        m_broken = true;
        emit disconnected();
    });
    connect(&m_communication, &Communication::downloadMode, this, [this](bool value) { m_downloadMode = value; });
    connect(&m_communication, &Communication::error_ex, this, &Model::error);
    connect(&m_communication, &Communication::message_ex, this, &Model::message);
    connect(&m_communication, &Communication::responsed_ex, this,
            [this](QByteArray const& body, QByteArray const& prefix) { emit responsed(body, QString::fromUtf8(prefix)); });
    connect(&m_communication, &Communication::responsedRawData, this, &Model::passText);
    connect(&m_reconnectWaiter, &model::ReconnectWaiter::steped, this, &Model::message);
    connect(&m_reconnectWaiter, &model::ReconnectWaiter::finished, this, &Model::openLastPort);
    // Every status text, the views' too, is kept with its source where it
    // has one, for the status line after a language switch.
    connect(this, &Model::error, this, &receiver::StatusText::posted);
    connect(this, &Model::message, this, &receiver::StatusText::posted);
    connect(this, &Model::error, this, [this](QString const& text) { m_shown = text; });
    connect(this, &Model::message, this, [this](QString const& text) { m_shown = text; });
    connect(&hub, &receiver::Signals::withdrawn, this, &Model::withdraw);
}

Model::~Model() = default;

void Model::openPort(std::function<void()> const& open)
{
    emit m_reconnectWaiter.abort();
    m_decoder.reset();
    m_closedClean = true;
    m_broken = true;
    open();
}

void Model::passText(QByteArray const& bytes)
{
    if (isSignalConnected(QMetaMethod::fromSignal(&Model::received)))
        emit received(bytes, !std::exchange(m_broken, false));
    else
        m_broken = true;
    // Nothing shows raw text now: no block is converted, and the next one
    // starts afresh.
    if (!isSignalConnected(QMetaMethod::fromSignal(&Model::responsedRawData))) {
        m_decoder.reset();
        return;
    }
    QString const text = m_decoder.decode(bytes);
    // A block holding only the start of a character waits for the rest.
    if (!text.isEmpty())
        emit responsedRawData(text.toUtf8());
}
