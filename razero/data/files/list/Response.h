#pragma once

#include "razero/data/files/list/IData.h"
#include "receiver/data/control/complex/IResponse.h"

#include <QList>
#include <QMap>
#include <QString>

namespace razero::data::files::list {

// Parses the list answer: one "name,size,yyyy-MM-dd hh:mm:ss" line per file
// and an "and N …" line for files the receiver only counts. Keeps the rows in
// the order chosen.
class Response : public receiver::data::control::complex::IResponse, public IData
{
public:
    using Row = QMap<qint64, QString>;
    // Row keys: the three columns and the position in the answer.
    enum Key : qint64 { Position = -1, Name = 0, Size = 1, Date = 2 };

    void parse(QByteArray const& body) override;
    // Empties the rows; the order chosen stays.
    void clear() override;
    bool final() override;

    qint64 count() const override;
    qint64 total() const override;
    QString name(qint64 row) const override;
    QString size(qint64 row) const override;
    QString date(qint64 row) const override;
    qint64 size(QStringView name) const override;
    bool exist(QStringView name) const override;
    void sort(qint64 column) override;
    void initSort(qint64 column, bool ascending) override;
    qint64 sortedColumn() const override;
    bool ascending() const override;
    QByteArrayList names() const override;

    // The raw text of a column; "[err]" outside the list.
    QString value(qint64 row, qint64 column) const;

private:
    void sortRows();

    QList<Row> m_rows;
    qint64 m_more = 0;
    // The receiver's list has been parsed since the last clear().
    bool m_listed = false;
    qint64 m_sortedColumn = -1;
    bool m_ascending = false;
};

} // namespace razero::data::files::list
