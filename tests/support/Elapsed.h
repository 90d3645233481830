#pragma once

#include "support/VirtualTime.h"

#include <QElapsedTimer>

namespace support {

// A test's clock in ms since start(): the virtual time when the test runs on
// VirtualTime, a steady clock otherwise.
class Elapsed
{
public:
    void start()
    {
        m_virtual = VirtualTime::current();
        m_from = m_virtual ? m_virtual->now() : 0;
        m_steady.start();
    }
    qint64 elapsed() const { return m_virtual ? m_virtual->now() - m_from : m_steady.elapsed(); }

private:
    VirtualTime const* m_virtual = nullptr;
    qint64 m_from = 0;
    QElapsedTimer m_steady;
};

} // namespace support
