#pragma once

#include "razero/data/files/current/IData.h"
#include "razero/data/files/current/Param.h"
#include "receiver/data/control/complex/IResponse.h"

#include <QStringList>

namespace razero::data::files::current {

// Parses the answer about the file being recorded: "NO,FILE" when none is
// open, five fields (…, name, creation time, …, size) when one is.
class Response : public receiver::data::control::complex::IResponse, public IData
{
public:
    Response();

    void parse(QByteArray const& body) override;
    void clear() override;
    bool final() override;

    bool writing() const override;
    QString name() const override;
    QString createTime() const override;
    QString size() const override;
    QString noData() const override;
    QStringList startPeriods() const override;

    // The fields behind the texts.
    Param const& nameParam() const { return m_name; }
    Param const& createTimeParam() const { return m_createTime; }
    Param const& sizeParam() const { return m_size; }

private:
    void reset();

    bool m_writing = false;
    Param m_name;
    Param m_createTime;
    Param m_size;
    // The receiver reported that it writes no file.
    bool m_noFile = false;
    QStringList const m_startPeriods;
};

} // namespace razero::data::files::current
