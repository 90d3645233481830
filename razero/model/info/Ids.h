#pragma once

#include "razero/data/info/IIds.h"
#include "receiver/data/control/IReadOnlyObserver.h"
#include "utils/model/control/String.h"

#include <QObject>

namespace razero::model::info {

// The identifiers of the board, the receiver and the antenna. A request
// shows empty texts until its answer arrives, also while the receiver is
// silent on it; a refusal leaves them empty as well.
class Ids : public QObject, public receiver::data::control::IReadOnlyObserver
{
    Q_OBJECT
    Q_PROPERTY(utils::model::control::String* board READ board CONSTANT)
    Q_PROPERTY(utils::model::control::String* revision READ revision CONSTANT)
    Q_PROPERTY(utils::model::control::String* receiver READ receiver CONSTANT)
    Q_PROPERTY(utils::model::control::String* antenna READ antenna CONSTANT)

public:
    explicit Ids(data::info::IIds& data);

    utils::model::control::String* board() { return &m_board; }
    utils::model::control::String* revision() { return &m_revision; }
    utils::model::control::String* receiver() { return &m_receiver; }
    utils::model::control::String* antenna() { return &m_antenna; }

    void dataUpdated() override;
    void errorOccured() override;

signals:
    void update();
    void idle();

private:
    void request();
    void refresh();

    data::info::IIds& m_data;
    utils::model::control::String m_board;
    utils::model::control::String m_revision;
    utils::model::control::String m_receiver;
    utils::model::control::String m_antenna;
};

} // namespace razero::model::info
