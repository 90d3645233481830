/*
 * Offers one line parameter as a row number in a fixed list of texts, while the settings hold the
 * text itself.
 */
#include "connection/model/port/serial_port/IParam.h"

#include "settings/connection/port/serial_port/IParam.h"
#include "utils/Language.h"

#include <QDebug>

#include <algorithm>

namespace connection::model::port::serial_port {

IParam::IParam(settings::connection::port::serial_port::IParam& param, QObject* parent)
    : QObject(parent)
    , m_param(param)
    , m_values(param.choices())
    , m_index(std::max<qsizetype>(m_values.indexOf(param.text().value()), 0))
{
    connect(this, &IParam::update, this, &IParam::nameChanged);
    // The name is read in the language of the moment, also after a switch.
    connect(&utils::Language::instance(), &utils::Language::changed, this, &IParam::nameChanged);
}

void IParam::setIndex(qsizetype index)
{
    if (index < 0 || index >= m_values.size()) {
        qDebug() << "no such choice of" << name() << ":" << index;
        return;
    }
    // Stored before indexChanged, since that signal leads to a description read from the settings.
    m_param.text().setValue(m_values.at(index));
    m_index = index;
    emit indexChanged();
}

} // namespace connection::model::port::serial_port
