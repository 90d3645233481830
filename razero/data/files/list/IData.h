#pragma once

#include <QByteArrayList>
#include <QString>
#include <QStringView>

namespace razero::data::files::list {

// The files the receiver listed, in the current order. Columns: 0 name,
// 1 size, 2 date; -1 means the order of the receiver's answer.
class IData
{
public:
    virtual ~IData() = default;

    virtual qint64 count() const = 0;
    // The files listed plus those the receiver only counted; -1 before the
    // receiver has listed them.
    virtual qint64 total() const = 0;
    virtual QString name(qint64 row) const = 0;
    // Formatted size of a row.
    virtual QString size(qint64 row) const = 0;
    // "dd.MM.yyyy hh:mm:ss"; empty when the receiver's date does not read.
    virtual QString date(qint64 row) const = 0;
    // Bytes of the first file of that exact name, -1 when there is none.
    virtual qint64 size(QStringView name) const = 0;
    virtual bool exist(QStringView name) const = 0;
    // The sorted column again flips the direction; another column becomes the
    // sorted one with the direction kept; -1 returns to the answer's order.
    virtual void sort(qint64 column) = 0;
    // Sets the order without sorting.
    virtual void initSort(qint64 column, bool ascending) = 0;
    virtual qint64 sortedColumn() const = 0;
    virtual bool ascending() const = 0;
    // Every name as Latin-1 bytes, in the current order.
    virtual QByteArrayList names() const = 0;
};

} // namespace razero::data::files::list
