/*
 * Parses the battery answer into seven titled fields and a state. parse() splits the body into
 * lines and passes each one to number() or health(), which use valueOf() to check the label and
 * cut out the value. The state tells whether the fields come from a complete answer.
 */
#include "razero/data/params/battery/Response.h"

#include "razero/data/params/battery/BatCap.h"
#include "razero/data/params/battery/Capacity.h"
#include "razero/data/params/battery/DisCur.h"
#include "razero/data/params/battery/FullDis.h"
#include "razero/data/params/battery/Health.h"
#include "razero/data/params/battery/Temperature.h"
#include "razero/data/params/battery/Voltage.h"
#include "utils/Format.h"
#include "utils/View.h"

#include <QDebug>

namespace razero::data::params::battery {

void Response::idle()
{
    clearAll(utils::data::control::IString::Value);
}

void Response::clear()
{
    clearAll(utils::data::control::IString::Both);
}

// Only the fields are emptied; m_state and m_error stay as the last parse left them.
void Response::clearAll(utils::data::control::IString::Clear what)
{
    m_voltage.clear(what);
    m_temperature.clear(what);
    m_capacity.clear(what);
    m_fullDis.clear(what);
    m_disCur.clear(what);
    m_batCap.clear(what);
    m_health.clear(what);
}

std::optional<QByteArrayView> Response::valueOf(QByteArrayView line, QByteArrayView key)
{
    // A line must split into exactly two parts, so "Voltage:3700000" with the key "Voltage" gives
    // "3700000", while a second colon gets the line refused. The result is a view into the
    // caller's bytes.
    QList<QByteArrayView> const parts = utils::View::split(line, ':');
    if (parts.size() != 2 || !parts.at(0).contains(key)) {
        qDebug() << "battery: the line" << line << "is no value labelled" << key;
        return std::nullopt;
    }
    return parts.at(1);
}

// Field supplies the title; the field is touched only once both label and number have been
// accepted.
template <typename Field>
bool Response::number(QByteArrayView line, QByteArrayView key, receiver::data::control::StringEx<long long>& field)
{
    std::optional<QByteArrayView> const text = valueOf(line, key);
    if (!text)
        return false;
    std::optional<long long> const value = utils::Format::toInt(*text);
    if (!value)
        return false;
    field.setName<Field>();
    field.setValue<Field>(*value);
    return true;
}

bool Response::health(QByteArrayView line)
{
    std::optional<QByteArrayView> const text = valueOf(line, "Health");
    if (!text)
        return false;
    m_health.setName<Health>();
    // The view is copied because the answer's bytes need not outlive the parse.
    m_health.setValue<Health>(text->toByteArray());
    return true;
}

QString Response::error() const
{
    return m_state == State::NoInformation ? QObject::tr("No information") : m_error;
}

void Response::parse(QByteArray const& body)
{
    QList<QByteArrayView> const lines = utils::View::split(body, utils::View::crlf, Qt::SkipEmptyParts);
    // A body of nothing but line breaks also counts as empty. The text for this state is made in
    // error(), so m_error is cleared.
    if (lines.isEmpty()) {
        if (m_state != State::NoInformation) {
            m_state = State::NoInformation;
            m_error.clear();
        }
        return;
    }
    bool const valid = lines.size() == 7 && number<Voltage>(lines.at(0), "Voltage", m_voltage)
        && number<Temperature>(lines.at(1), "Temperature", m_temperature)
        && number<Capacity>(lines.at(2), "Capacity", m_capacity)
        && number<FullDis>(lines.at(3), "Full", m_fullDis) && number<DisCur>(lines.at(4), "current", m_disCur)
        && number<BatCap>(lines.at(5), "Battery", m_batCap) && health(lines.at(6));
    if (valid) {
        if (m_state != State::Valid) {
            m_state = State::Valid;
            m_error.clear();
        }
        return;
    }
    m_state = State::Unreadable;
    m_error = QString::fromLatin1(body);
}

} // namespace razero::data::params::battery
