#pragma once

#include "settings/connection/port/IRecentObserver.h"
#include "utils/model/control/List.h"

namespace settings::connection::port {
class IRecent;
}

namespace connection::model {

// The recent connections of the connection page, read from the settings.
class Recent : public utils::model::control::List, public settings::connection::port::IRecentObserver
{
    Q_OBJECT

public:
    enum Role
    {
        Title = 256,
        Info = 257,
    };

    explicit Recent(settings::connection::port::IRecent& recent);
    ~Recent() override;

    QVariant data(QModelIndex const& index, int role) const override;

    // The entry's text, empty for an index outside the list.
    Q_INVOKABLE QString info(qsizetype index) const;

    void saveOccured() override;

signals:
    // Emitted by the views: forget that entry.
    void remove(qsizetype index);

private:
    bool contains(qsizetype index) const { return index >= 0 && index < count(); }

    settings::connection::port::IRecent& m_recent;
};

} // namespace connection::model
