#pragma once

#include "razeroModem/data/IChanges.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

namespace razero_modem::data::command::data {

class IHelper;

// The change list: one entry per edited parameter, in the order of first edit.
class Changes final : public IChanges
{
public:
    struct Item
    {
        QByteArrayView group;
        QByteArrayView param;
        QString initValueAlias;
        QString newValueAlias;
        QString newValue;
    };

    explicit Changes(IHelper& helper);

    void attachObserver(IChangesObserver* observer) override;
    void process(QByteArrayView group, QByteArrayView param, QString&& initValueAlias,
                 QString&& newValueAlias, QString&& newValue) override;
    void clear() override;
    qsizetype count() override;
    QString title(qsizetype i) override;
    QString initValueAlias(qsizetype i) override;
    QString newValueAlias(qsizetype i) override;
    QString newValue(qsizetype i) override;
    QByteArray command(qsizetype i) override;
    QList<QByteArray> commands() override;
    QList<QByteArray> shownCommands() override;

private:
    // Entry i, or an entry of "[err]" texts and empty keys (with a debug line)
    // outside the list.
    Item item(qsizetype i) const;
    static QByteArray command(Item const& item, QString const& value);
    void notify();

    IHelper& m_helper;
    IChangesObserver* m_observer = nullptr;
    QList<Item> m_items;
};

} // namespace razero_modem::data::command::data
