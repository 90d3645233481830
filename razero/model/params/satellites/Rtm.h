#pragma once

#include "razero/data/params/satellites/IRtm.h"
#include "razero/data/ports/IDisconnectObserver.h"
#include "receiver/data/control/IReadOnlyObserver.h"
#include "utils/model/control/List.h"

#include <QStringList>

namespace razero::model::params::satellites {

// The lines of the receiver's RTCM MSM mask answer, read once per update.
class Rtm : public utils::model::control::List,
            public receiver::data::control::IReadOnlyObserver,
            private razero::data::ports::IDisconnectObserver
{
    Q_OBJECT

public:
    explicit Rtm(razero::data::params::satellites::IRtm& data);

    QVariant data(QModelIndex const& index, int role) const override;

    void dataUpdated() override;
    void errorOccured() override;

private:
    // The rows of a receiver gone go with it.
    void disconnected() override;

    // The lines of the last answer: a request empties the answer before
    // the next one comes, and the rows stay readable meanwhile (also when
    // the receiver refuses the read), until the receiver goes away.
    QStringList m_lines;
    razero::data::params::satellites::IRtm& m_data;
};

} // namespace razero::model::params::satellites
