#pragma once

#include "razero/model/files/session/Combo.h"
#include "razero/model/files/session/Edit.h"
#include "receiver/data/control/IReadOnlyObserver.h"

#include <QObject>

namespace razero::data::files {
class ISession;
}

namespace razero::model::files {

// The recording parameters: what the receiver does when its memory is full,
// how long one file lasts, the file-name prefix and the kind of suffix. They
// are read once per page visit; a change goes to the receiver at once.
class Session : public QObject, public receiver::data::control::IReadOnlyObserver
{
    Q_OBJECT
    Q_PROPERTY(razero::model::files::session::Combo* emmMode READ emmMode CONSTANT)
    Q_PROPERTY(razero::model::files::session::Edit* fileDuration READ fileDuration CONSTANT)
    Q_PROPERTY(razero::model::files::session::Edit* fnamePrefix READ fnamePrefix CONSTANT)
    Q_PROPERTY(razero::model::files::session::Combo* fnameMode READ fnameMode CONSTANT)

public:
    explicit Session(data::files::ISession& data);

    session::Combo* emmMode() { return &m_emmMode; }
    session::Edit* fileDuration() { return &m_fileDuration; }
    session::Edit* fnamePrefix() { return &m_fnamePrefix; }
    session::Combo* fnameMode() { return &m_fnameMode; }

    void dataUpdated() override;
    void errorOccured() override;

signals:
    void update();
    void idle();

private:
    // A choice outside the list is not sent.
    static bool inRange(session::Combo const& combo, qsizetype index);

    data::files::ISession& m_data;
    session::Combo m_emmMode;
    session::Combo m_fnameMode;
    session::Edit m_fileDuration;
    session::Edit m_fnamePrefix;
};

} // namespace razero::model::files
