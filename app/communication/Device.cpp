/*
 * Runs the device search as a small state machine. find() prepares the order of protocol values
 * and next() starts one protocol at a time; its verdict comes back through confirmOccured() or
 * confirmFailed(), perhaps while confirm() is still on the stack. A confirmation commits the last
 * connection settings as confirmed, a failure copies the confirmed ones back. m_depth counts the
 * running calls, so that dropProtocol() knows when a protocol must outlive its replacement.
 */
#include "communication/Device.h"

#include "razero/Protocol.h"
#include "razeroModem/Protocol.h"
#include "receiver/Signals.h"

#include <QDebug>

#include <utility>

namespace communication {

namespace {

using Protocols = settings::connection::IReceiverProtocol;

// The value of a port start that asks for a login.
constexpr Protocols::enum_t authorizationProtocol = 2;

// Copies in one direction only: last to confirmed after a success, confirmed to last after a
// failure.
template <typename T>
void copyModes(settings::connection::port::IStartModes<T>& modes, bool toConfirmed)
{
    if (toConfirmed)
        modes.confirmedConnection().set(modes.lastConnection());
    else
        modes.lastConnection().set(modes.confirmedConnection());
}

// Brings the first occurrence of value to the front, swapping it with the
// value that was there.
void bringForward(QList<Protocols::enum_t>& list, Protocols::enum_t value)
{
    // indexOf() gives -1 for a missing value and 0 for one already in front; both leave the list
    // as it is.
    qsizetype const at = list.indexOf(value);
    if (at > 0)
        list.swapItemsAt(0, at);
}

} // namespace

Device::Device(receiver::Signals& hub, settings::IConnection& connection, IDeviceObserver& observer, Factory factory)
    : m_hub(hub)
    , m_connection(connection)
    , m_observer(observer)
    , m_factory(std::move(factory))
{
}

Device::~Device() = default;

std::unique_ptr<receiver::IProtocol> Device::create(protocol_t protocol, receiver::Signals& hub,
                                                    receiver::IProtocolObserver& observer)
{
    switch (protocol) {
    case Protocols::Razero:
        return std::make_unique<razero::Protocol>(hub, observer);
    case Protocols::RazeroModem:
        return std::make_unique<razero_modem::Protocol>(hub, observer);
    default:
        return nullptr;
    }
}

// Starts over from any state, so a search still running is dropped without a report to the
// observer.
void Device::find(authorization_t authorization)
{
    dropProtocol();
    m_protocols.clear();
    m_index = -1;
    m_start = std::move(authorization);

    for (protocol_t const value : m_connection.receiverProtocol().protocols().value()) {
        // Only neighbouring repeats are dropped: 0, 0, 1, 0 becomes 0, 1, 0.
        if (m_protocols.isEmpty() || m_protocols.constLast() != value)
            m_protocols.append(value);
    }
    m_previous = m_connection.receiverProtocol().last().value();
    bringForward(m_protocols, m_previous);
    // Done second, so the login value wins the front place. With 0, 1, 2 and 1 confirmed last, the
    // list becomes 1, 0, 2 and then, for a login, 2, 0, 1.
    if (std::get<0>(m_start))
        bringForward(m_protocols, authorizationProtocol);

    // Set before next(), because a protocol may answer inside confirm() and verdicts outside a
    // search are ignored.
    m_state = State::Searching;
    next();
}

void Device::reset()
{
    dropProtocol();
    m_protocols.clear();
    m_index = -1;
    m_state = State::Idle;
}

void Device::confirmOccured(protocol_t protocol)
{
    if (m_state != State::Searching) {
        qDebug() << "a device confirmation without a search:" << protocol;
        return;
    }
    // The verdict may come from the protocol's own code, so the depth is raised here too: if the
    // observer calls reset() or find(), the protocol's deletion is put off.
    insideProtocol([this, protocol] {
        m_state = State::Confirmed;
        auto& source = m_connection.source();
        source.confirmedConnection().setValue(source.lastConnection().value());
        m_connection.receiverProtocol().last().setValue(protocol);
        copyPortSettings(source.lastConnection().value(), true);
        m_observer.deviceFound();
    });
}

void Device::confirmFailed()
{
    if (m_state != State::Searching) {
        qDebug() << "a failed device confirmation without a search";
        return;
    }
    insideProtocol([this] { next(); });
}

void Device::stop()
{
    if (m_state != State::Searching)
        return;
    m_index = -1;
    insideProtocol([this] { fail(); });
}

// Advances to the next value that the factory can build. m_index starts at -1, so the first pass
// tries position 0; an empty or used-up list ends the search as failed.
void Device::next()
{
    for (;;) {
        ++m_index;
        if (m_protocols.isEmpty() || m_index >= m_protocols.size()) {
            m_index = -1;
            fail();
            return;
        }
        // A value without a protocol is skipped and leaves the current one.
        std::unique_ptr<receiver::IProtocol> tried = m_factory(m_protocols.at(m_index), m_hub, *this);
        if (!tried)
            continue;
        dropProtocol();
        m_protocol = std::move(tried);
        // A copy: the protocol keeps what it is given.
        insideProtocol([this] { m_protocol->confirm(m_start); });
        return;
    }
}

void Device::fail()
{
    m_state = State::Idle;
    auto& source = m_connection.source();
    // The connection kind is restored first, since copyPortSettings() below must get the confirmed
    // kind and not the one just tried.
    source.lastConnection().setValue(source.confirmedConnection().value());
    m_connection.receiverProtocol().last().setValue(m_previous);
    copyPortSettings(source.lastConnection().value(), false);
    m_observer.deviceNotFound();
}

void Device::dropProtocol()
{
    std::unique_ptr<receiver::IProtocol> old = std::move(m_protocol);
    if (!old || m_depth == 0)
        return;
    // The protocol may still be on the stack: its own call led here.
    if (auto* const object = dynamic_cast<QObject*>(old.get())) {
        // Cut off at once, or the old protocol would still react to hub signals until the event
        // loop deletes it. The new parent deletes it if this object goes first.
        QObject::disconnect(&m_hub, nullptr, object, nullptr);
        object->setParent(this);
        object->deleteLater();
        old.release();
        return;
    }
    // Without QObject there is no deleteLater(), so a queued call does the deletion once the stack
    // has unwound.
    receiver::IProtocol* const raw = old.release();
    QMetaObject::invokeMethod(this, [raw] { delete raw; }, Qt::QueuedConnection);
}

void Device::copyPortSettings(int kind, bool toConfirmed)
{
    auto& port = m_connection.port();
    switch (kind) {
    case settings::connection::ISource::SerialPort:
        copyModes(port.serialPort(), toConfirmed);
        break;
    case settings::connection::ISource::Bluetooth:
        copyModes(port.bluetooth(), toConfirmed);
        break;
    case settings::connection::ISource::Network:
        // A network connection covers two groups of settings, which are committed or restored
        // together.
        copyModes(port.network(), toConfirmed);
        copyModes(port.proxy(), toConfirmed);
        break;
    default:
        break;
    }
}

template <typename F>
void Device::insideProtocol(F&& call)
{
    ++m_depth;
    call();
    --m_depth;
}

} // namespace communication
