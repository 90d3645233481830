#pragma once

#include "receiver/data/control/IEnum.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace razero_modem::data {
class IChanges;
}

namespace razero_modem::data::command::data {

class IHelper;

// A choice parameter: value keys the modem reads and writes, and the display
// texts in the same order. The first index set after construction or a clear
// is the reported one; every later one goes to the change list.
class Enum : public receiver::data::control::IEnum
{
public:
    Enum(QByteArrayView group, QByteArrayView param, IHelper& helper, IChanges& changes,
         QStringList values, QStringList aliases);
    ~Enum() override;

    Enum(Enum const&) = delete;
    Enum& operator=(Enum const&) = delete;

    QString name() const override;
    qint64 index() const override;
    QStringList aliases() const override;

    // The value key at the current index, as written to the modem; empty
    // outside the list.
    virtual QString value();
    // Position of text among the value keys (exact case), -1 when absent.
    virtual qsizetype index(QStringView text);

    // From the configuration list: an unknown text changes nothing.
    void setIndex(QStringView text);
    // From the user: an index outside the list changes nothing.
    void setIndex(qsizetype i);
    void process(qsizetype i);
    // Forgets the reported index; the current one stays.
    void clear();

protected:
    QStringList const& values() const { return m_values; }
    qsizetype current() const { return m_index; }

private:
    QString alias(qsizetype i) const;

    QByteArrayView const m_group;
    QByteArrayView const m_param;
    IHelper& m_helper;
    qsizetype m_index = -1;
    qsizetype m_initIndex = -1;
    bool m_received = false;
    IChanges& m_changes;
    QStringList const m_values;
    QStringList const m_aliases;
};

} // namespace razero_modem::data::command::data
