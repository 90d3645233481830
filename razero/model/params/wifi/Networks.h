#pragma once

#include "razero/data/params/wifi/INetworks.h"
#include "utils/model/control/List.h"

#include <QString>

namespace razero::model::params::wifi {

// The networks the receiver sees, with their signal strength. waitData is
// true from a request until its answer arrives.
class Networks : public utils::model::control::List, public razero::data::params::wifi::INetworksObserver
{
    Q_OBJECT
    Q_PROPERTY(bool waitData READ waitData NOTIFY waitDataChanged)

public:
    explicit Networks(razero::data::params::wifi::INetworks& data);

    bool waitData() const { return m_waitData; }

    QVariant data(QModelIndex const& index, int role) const override;

    void dataUpdated() override;
    void errorOccured() override;
    void timeoutOccured() override;

signals:
    void request();
    void stop();
    void select(QString name);
    void waitDataChanged();
    void error();
    void timeout();

private:
    void setWaitData(bool value);

    razero::data::params::wifi::INetworks& m_data;
    bool m_waitData = true;
};

} // namespace razero::model::params::wifi
