#pragma once

#include "receiver/data/control/StringEx.h"
#include "receiver/data/control/message/IResponse.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace razero::data::params::battery {

// The battery answer: seven lines "label: value", the label of line k
// holding the key of field k. An empty answer means no information; any other
// shape is unreadable and shown as the answer itself.
class Response : public receiver::data::control::message::IResponse
{
public:
    enum class State { Initial, Valid, NoInformation, Unreadable };

    void init() override {}
    // Empties the values; the titles stay.
    void idle() override;
    // Empties titles and values.
    void clear() override;
    void parse(QByteArray const& body) override;

    State state() const { return m_state; }
    // In the language of the moment while the receiver has no information.
    QString error() const;

    receiver::data::control::StringEx<long long> const& voltage() const { return m_voltage; }
    receiver::data::control::StringEx<long long> const& temperature() const { return m_temperature; }
    receiver::data::control::StringEx<long long> const& capacity() const { return m_capacity; }
    receiver::data::control::StringEx<long long> const& fullDischargeTime() const { return m_fullDis; }
    receiver::data::control::StringEx<long long> const& dischargeCurrent() const { return m_disCur; }
    receiver::data::control::StringEx<long long> const& batteryCapacity() const { return m_batCap; }
    receiver::data::control::StringEx<QByteArray> const& health() const { return m_health; }

private:
    // The value part of a line whose label holds the key, or no value.
    static std::optional<QByteArrayView> valueOf(QByteArrayView line, QByteArrayView key);
    template <typename Field>
    bool number(QByteArrayView line, QByteArrayView key, receiver::data::control::StringEx<long long>& field);
    bool health(QByteArrayView line);
    void clearAll(utils::data::control::IString::Clear what);

    State m_state = State::Initial;
    QString m_error;
    receiver::data::control::StringEx<long long> m_voltage;
    receiver::data::control::StringEx<long long> m_temperature;
    receiver::data::control::StringEx<long long> m_capacity;
    receiver::data::control::StringEx<long long> m_fullDis;
    receiver::data::control::StringEx<long long> m_disCur;
    receiver::data::control::StringEx<long long> m_batCap;
    receiver::data::control::StringEx<QByteArray> m_health;
};

} // namespace razero::data::params::battery
