#pragma once

#include "settings/connection/IPort.h"
#include "settings/connection/ISource.h"

#include <QDebug>

namespace connection::port::start_mode::settings {

// The parts of the connection settings a start mode reads and writes.
class Branch
{
public:
    using Source = ::settings::connection::ISource::Source;

    Branch(::settings::connection::ISource& source, ::settings::connection::IPort& port)
        : m_source(source)
        , m_port(port)
    {
    }

    ::settings::connection::ISource& source() const { return m_source; }
    ::settings::connection::IPort& port() const { return m_port; }
    ::settings::connection::port::IRecent& recent() const { return m_port.recent(); }

    // The opened kind becomes the last one; the last one is kept as the
    // fallback for a connection on which no device answers.
    void switchLast(Source kind) const
    {
        m_source.confirmedConnection().setValue(m_source.lastConnection().value());
        m_source.lastConnection().setValue(kind);
    }

    // A recent entry's settings, or the last connection's when the entry has
    // none of the kind (told once by a debug line).
    template <typename T>
    static T const& entryOr(T const* entry, T const& fallback, bool& told)
    {
        if (entry != nullptr)
            return *entry;
        if (!told) {
            qDebug() << "unexpected error";
            told = true;
        }
        return fallback;
    }

private:
    ::settings::connection::ISource& m_source;
    ::settings::connection::IPort& m_port;
};

} // namespace connection::port::start_mode::settings
