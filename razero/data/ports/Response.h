#pragma once

#include "razero/data/ports/IData.h"
#include "razero/data/ports/Info.h"
#include "razero/data/ports/response/IError.h"
#include "receiver/data/control/complex/IResponse.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QByteArrayView>
#include <QList>

#include <memory>
#include <optional>

namespace razero::data::ports {

// The table of message outputs: line 0 lists the message names, every
// further line is "identifier,port:period,period,..." with one period per
// name. Only the outputs with a period other than "0" or empty are kept.
class Response : public receiver::data::control::complex::IResponse, public IData
{
public:
    Response();
    // A quiet response reports nothing about rejected answers.
    explicit Response(bool quiet);
    ~Response() override;

    void parse(QByteArray const& body) override;
    void clear() override;
    bool final() override { return true; }
    bool readable() const override { return m_readable; }

    qint64 count() const override;
    QByteArray port(qint64 index) const override;
    QByteArray message(qint64 index) const override;
    QByteArray period(qint64 index) const override;
    bool switched(qint64 index) const override;

private:
    struct Line
    {
        QByteArrayView header;
        QByteArrayView body;
    };

    static std::optional<QList<QByteArrayView>> getList(QByteArrayView body);
    static std::optional<QByteArrayList> getMsgs(QByteArrayView line);
    static std::optional<Line> splitToHeaderBody(QByteArrayView line);
    static std::optional<QByteArray> getName(QByteArrayView header);
    static std::optional<QList<QByteArrayView>> getPeriods(QByteArrayView body, qsizetype names);
    void fillData(QList<QByteArrayView> const& lines, QByteArrayList const& names);

    QList<Info> m_rows;
    // The last answer's list of names read; a port line that does not read
    // is only skipped.
    bool m_readable = true;
    std::unique_ptr<response::IError> const m_error;
};

} // namespace razero::data::ports
