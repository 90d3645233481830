#pragma once

#include "connection/IInstance.h"
#include "connection/IObserver.h"
#include "connection/port/IPort.h"

#include <memory>

namespace settings {
class IConnection;
}

namespace connection {

// The one live device connection of the program: opens the new, the last or
// a recent connection with the port of its kind, and carries bytes to it.
class Instance final : public IInstance
{
public:
    Instance(settings::IConnection& settings, IObserver& observer);
    ~Instance() override;

    void startNew() override;
    void startLast() override;
    void startRecent(qint64 index) override;
    void stop() override;
    void send(QByteArray const& data) override;

private:
    template <typename Mode>
    void start(int kind, qint64 index = -1);

    settings::IConnection& m_settings;
    IObserver& m_observer;
    std::unique_ptr<port::IPort> m_port;
};

} // namespace connection
