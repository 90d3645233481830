/*
 * Sends the chosen correction format as a set command and reports the result to the observer.
 * After send, either responsed or expired ends the wait, and both drop the subscription, so an
 * answer that comes too late is ignored.
 */
#include "razero/data/tools/ntrip/client/corrections/Format.h"

#include "razero/protocol/command/Format.h"

#include <QDebug>

namespace razero::data::tools::ntrip::client::corrections {

using receiver::data::tools::ntrip::client::server::Input;

QByteArray dataFormatToMode(Input::DataFormat format)
{
    switch (format) {
    case Input::Rtcm3:
        return QByteArrayLiteral("RTCMV3");
    case Input::Rtcm:
        return QByteArrayLiteral("RTCM");
    case Input::Cmr:
        return QByteArrayLiteral("CMR");
    case Input::Compass:
        return QByteArrayLiteral("COMPASS");
    case Input::Auto:
        return QByteArrayLiteral("AUTO");
    case Input::Generic:
        return QByteArrayLiteral("GENERIC");
    }
    qDebug() << "unexpected error";
    return QByteArrayLiteral("GENERIC");
}

Format::Format(receiver::Signals& hub, int timeout)
    : m_hub(hub)
    , m_waiter(timeout, 2)
{
    connect(&m_waiter, &utils::ResponseWaiter::idle, this, &Format::expired);
}

void Format::attachObserver(receiver::data::tools::ntrip::client::corrections::IFormatObserver* observer)
{
    m_observer = observer;
}

void Format::send(Input::DataFormat format)
{
    // A new send replaces a pending one. Without the disconnect a single answer would arrive
    // through two subscriptions.
    disconnect(m_subscription);
    m_waiter.reset();
    // Connected before the command goes out, so that an answer delivered during the emit is not
    // missed.
    m_subscription = connect(&m_hub, &receiver::Signals::responsed, this, &Format::responsed);
    emit m_hub.send(razero::protocol::command::Format::setCommand(m_command, dataFormatToMode(format)));
}

void Format::responsed(QByteArray const& value, QByteArray const& prefix)
{
    // Answers to other commands pass through the same signal; they leave the wait running.
    if (prefix != m_command.id)
        return;
    m_waiter.stop();
    disconnect(m_subscription);
    // Only this exact text is success; anything else under this id is reported as a failure.
    if (value == "ANS,CMD,OK") {
        if (m_observer)
            m_observer->formatSuccessed();
        return;
    }
    failed(QObject::tr("sending Format parameter was failed"));
}

void Format::expired()
{
    disconnect(m_subscription);
    failed(QObject::tr("sending Format parameter was canceled by timeout"));
}

void Format::failed(QString const& text)
{
    if (m_observer)
        m_observer->formatFailed(text);
    qDebug().noquote() << text;
}

} // namespace razero::data::tools::ntrip::client::corrections
