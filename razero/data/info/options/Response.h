#pragma once

#include "razero/data/info/options/IData.h"
#include "receiver/data/control/complex/IResponse.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>

namespace razero::data::info::options {

// The options answer: lines of a key, a space and a value. Keys holding
// "BOARD_ID" are not listed; two keys have display titles of their own.
class Response : public receiver::data::control::complex::IResponse, public IData
{
public:
    Response();

    void parse(QByteArray const& body) override;
    void clear() override;
    bool final() override { return true; }

    qint64 count() const override;
    QString name(qint64 index) const override;
    QString value(qint64 index) const override;

private:
    QList<QPair<QString, QString>> m_options;
    QHash<QByteArray, std::function<QString()>> const m_titles;
};

} // namespace razero::data::info::options
