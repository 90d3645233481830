#pragma once

#include "receiver/data/control/StringEx.h"
#include "receiver/data/control/message/IResponse.h"
#include "utils/View.h"
#include "utils/data/control/IString.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDebug>
#include <QList>

#include <array>

namespace razero::data::meas::sensors {

// One sensor reading: a line of comma-separated numbers, one per field in
// the order of the field descriptors (each gives its `index`, `title()` and
// `text(double)`). A refused command or a short line makes the reading
// invalid and empties every text; extra numbers are ignored.
template <typename... Fields>
class Readings : public receiver::data::control::message::IResponse
{
public:
    static constexpr qsizetype count = sizeof...(Fields);

    void init() override {}
    // Silence: the last reading is no longer the sensor's, so it is not
    // valid any more; the labels stay.
    void idle() override
    {
        m_valid = false;
        clearAll(utils::data::control::IString::Value);
    }
    void clear() override { clearAll(utils::data::control::IString::Both); }

    void parse(QByteArray const& body) override
    {
        if (body == QByteArrayView("ANS,CMD,FAILED")) {
            m_valid = false;
            clearAll(utils::data::control::IString::Both);
            return;
        }
        QList<QByteArrayView> const parts = utils::View::split(body, ',');
        if (parts.size() < count) {
            qDebug() << "sensor answer with" << parts.size() << "of" << count << "fields:" << body;
            m_valid = false;
            clearAll(utils::data::control::IString::Both);
            return;
        }
        (m_fields[Fields::index].template set<Fields>(parts.at(Fields::index)), ...);
        m_valid = true;
    }

    bool valid() const { return m_valid; }

    template <typename Field>
    utils::data::control::IString const& text() const
    {
        return m_fields[Field::index].text();
    }

    template <typename Field>
    double value() const
    {
        return m_fields[Field::index].value();
    }

private:
    void clearAll(utils::data::control::IString::Clear what)
    {
        for (auto& field : m_fields)
            field.clear(what);
    }

    std::array<receiver::data::control::StringEx<double>, count> m_fields;
    bool m_valid = false;
};

} // namespace razero::data::meas::sensors
