/*
 * Reads the extended version answer into a map of title and value texts, one entry per type.
 * parse() checks the line count and passes the same lines to set() once for each part, while
 * param() returns references into the map. A short answer leaves the earlier texts as they were.
 */
#include "razero/data/info/version/Response.h"

#include "razero/data/info/version/Params.h"
#include "utils/View.h"

#include <QDebug>

namespace razero::data::info::version {

Response::Response()
{
    // Entries made up front let param() find the five types before any answer has come.
    for (enum_t const type : {IData::Model, IData::GnssFw, IData::Web, IData::Uboot, IData::LinuxVer})
        m_params.insert(type, {});
}

void Response::parse(QByteArray const& body)
{
    QList<QByteArrayView> const lines = utils::View::split(body, utils::View::crlf);
    if (lines.size() < 5) {
        qDebug() << "unexpected version answer:" << body;
        return;
    }
    set<version::Model>(lines);
    set<version::GnssFw>(lines);
    set<version::Web>(lines);
    set<version::Uboot>(lines);
    set<version::LinuxVer>(lines);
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
        it = m_params.insert(type, {});
    }
    return *it;
}

template <typename Param>
void Response::set(QList<QByteArrayView> const& lines)
{
    QByteArrayView const line = lines.at(Param::line);
    QList<QByteArrayView> const fields = utils::View::split(line, ',');
    QString title;
    bool known = false;
    QString value;
    // "Model,X" gives the value "X"; "Model,X,Y" has three fields, so the whole line becomes the
    // value and the title stays empty.
    if (fields.size() == 2) {
        QString const key = QString::fromLatin1(fields.at(0));
        if (key == QLatin1String(Param::key)) {
            known = true;
        } else {
            qDebug() << "not expected name:" << line;
            title = key;
        }
        value = QString::fromLatin1(fields.at(1));
    } else {
        qDebug() << "not expected param format:" << line;
        value = QString::fromLatin1(line);
    }
    // A fresh pair marks each text changed when it is not empty; the value
    // keeps its spaces.
    utils::data::control::String& param = m_params[Param::type];
    param.clear(utils::data::control::IString::Both);
    if (known)
        param.setName(&Param::title);
    else
        param.setName(title);
    param.setValue(value);
}

} // namespace razero::data::info::version
