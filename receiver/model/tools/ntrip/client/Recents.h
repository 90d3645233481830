#pragma once

#include "settings/ISettingValue.h"
#include "utils/model/control/List.h"

#include <QList>
#include <QPair>
#include <QStringList>

#include <cstdint>

namespace receiver::model::tools::ntrip::client {

// The casters that answered, the last one first. The setting holds at most
// ten of them ("host:port", or the host alone for port 0) and is written
// when the list goes.
class Recents : public utils::model::control::List
{
    Q_OBJECT

public:
    static constexpr qsizetype maxStored = 10;

    explicit Recents(settings::ISettingValue<QStringList>& setting);
    ~Recents() override;

    QVariant data(QModelIndex const& index, int role) const override;

    // A new caster goes first; a known one and an empty host change nothing.
    void add(QString const& host, int port);

signals:
    // The user chose a caster of the list; it moves to the front.
    void select(QString host, int32_t port);

private:
    void moveToFront(QString const& host, int port);

    settings::ISettingValue<QStringList>& m_setting;
    QList<QPair<QString, int>> m_entries;
};

} // namespace receiver::model::tools::ntrip::client
