#pragma once

#include "receiver/data/control/IReadOnlyObserver.h"

namespace test {

// Stands between a read and its observer: passes every call on and counts
// the times the receiver was silent on the read for its whole time-out.
class Silences : public receiver::data::control::IReadOnlyObserver
{
public:
    explicit Silences(receiver::data::control::IReadOnlyObserver& observer)
        : m_observer(observer)
    {
    }

    void dataUpdated() override { m_observer.dataUpdated(); }
    void errorOccured() override { m_observer.errorOccured(); }
    void silent() override
    {
        ++count;
        m_observer.silent();
    }

    int count = 0;

private:
    receiver::data::control::IReadOnlyObserver& m_observer;
};

} // namespace test
