#pragma once

#include "razero/data/satellites/IData.h"
#include "razero/data/satellites/IError.h"
#include "razero/data/satellites/Item.h"
#include "razero/data/satellites/snr/Abbr.h"
#include "receiver/data/control/message/IResponse.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QMap>

#include <memory>
#include <optional>

namespace razero::data::satellites {

// The SA6 message: "MSG,SA6,n" followed by ten fields per satellite (number,
// azimuth, elevation, six SNR values, status). A body that does not add up is
// rejected whole and leaves the list empty.
class Response : public receiver::data::control::message::IResponse, public IData
{
public:
    Response();
    // A quiet response reports nothing about rejected bodies.
    explicit Response(bool quiet);
    ~Response() override;

    void init() override {}
    void idle() override { clear(); }
    void clear() override;
    void parse(QByteArray const& body) override;

    qint64 count() const override;
    System system(qint64 index) const override;
    qint64 countInSystem(System system) const override;
    qint64 usesInSystem(System system) const override;
    QString number(qint64 index) const override;
    QString azimuth(qint64 index) const override;
    QString elevation(qint64 index) const override;
    QString status(qint64 index) const override;
    QString statusDesc(QString const& status) const override;
    bool visibleByStatus(qint64 index) const override;
    QString snrAbbr(System system, SnrNum snr) const override;
    QString snrValue(qint64 index, System system, SnrNum snr) const override;

private:
    static constexpr qsizetype groupSize = 10;

    static QList<QByteArrayView> getFields(QByteArrayView body);
    static bool checkIds(QList<QByteArrayView> const& fields);
    static std::optional<qint64> checkTotalSats(QList<QByteArrayView> const& fields);
    void setSats(QList<QByteArrayView> const& fields, qint64 count);
    void setItems();

    Item const* item(qint64 index) const;

    QMap<System, QList<Item>> m_bySystem;
    QList<Item> m_items;
    snr::Abbr const m_abbr;
    std::unique_ptr<IError> const m_error;
};

} // namespace razero::data::satellites
