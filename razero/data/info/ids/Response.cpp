/*
 * Splits the identifiers answer at commas and stores the first four fields under their types. The
 * constructor enters the four types up front, so param() finds them before an answer has come.
 */
#include "razero/data/info/ids/Response.h"

#include "razero/data/info/ids/Params.h"
#include "utils/View.h"

#include <QDebug>

namespace razero::data::info::ids {

Response::Response()
{
    for (enum_t const type : {IData::Board, IData::Revision, IData::Receiver, IData::Antenna})
        m_params.insert(type, {});
}

void Response::parse(QByteArray const& body)
{
    QList<QByteArrayView> const fields = utils::View::split(body, ',');
    // A short answer leaves the held values as they are; fields after the fourth are ignored.
    if (fields.size() < 4) {
        qDebug() << "unexpected identifiers answer:" << body;
        return;
    }
    set<ids::Board>(fields);
    set<ids::Revision>(fields);
    set<ids::Receiver>(fields);
    set<ids::Antenna>(fields);
}

void Response::clear()
{
    for (auto& param : m_params)
        param.clear(utils::data::control::IString::Both);
}

utils::data::control::String const& Response::param(enum_t type)
{
    auto it = m_params.find(type);
    if (it == m_params.end()) {
        qDebug() << "type:" << int(type);
        // A type without an entry gets an empty one, because the method has to return a reference
        // to something stored.
        it = m_params.insert(type, {});
    }
    return *it;
}

template <typename Param>
void Response::set(QList<QByteArrayView> const& fields)
{
    m_params[Param::type].set(&Param::title, QString::fromLatin1(fields.at(Param::field)));
}

} // namespace razero::data::info::ids
