#pragma once

#include <QObject>
#include <QTimer>

#include <cstdint>

namespace utils {

// Waits for an answer: after reset(), idle() comes once when count periods of
// timeout ms pass without another reset() or a stop().
class ResponseWaiter : public QObject
{
    Q_OBJECT

public:
    ResponseWaiter(int timeout, std::uint8_t count);

    void reset();
    void stop();
    bool isActive() const;

    int timeout() const { return m_timeout; }
    std::uint8_t count() const { return m_count; }

signals:
    void idle();

private:
    void tick();

    int const m_timeout;
    std::uint8_t const m_count;
    std::uint8_t m_passed = 0;
    QTimer m_timer;
};

} // namespace utils
