/*
 * Wires each action signal to a lambda that calls the data layer first and then has announce()
 * emit the matching started signal later. The actions differ only in the command, the signal and
 * the delay.
 */
#include "razero/model/tools/ResetReceiver.h"

#include "razero/data/tools/IResetReceiver.h"

#include <QTimer>

#include <algorithm>
#include <limits>

namespace razero::model::tools {

namespace {
constexpr qsizetype clearDelay = 100;
constexpr qsizetype shortDelay = 1;
} // namespace

ResetReceiver::ResetReceiver(settings::ui::IExpanded& expanded, data::tools::IResetReceiver& data)
    : receiver::model::control::ExpandedObject(expanded)
    , m_data(data)
{
    connect(this, &ResetReceiver::clearSettings, this, [this] {
        m_data.clear();
        announce(clearDelay, &ResetReceiver::restartStarted);
    });
    // The one action whose delay comes from the emitter, so it can hold any value until announce()
    // bounds it.
    connect(this, &ResetReceiver::noClearSettings, this, [this](qsizetype delay) {
        m_data.resetHard();
        announce(delay, &ResetReceiver::restartStarted);
    });
    connect(this, &ResetReceiver::shutdown, this, [this] {
        m_data.shutdown();
        announce(shortDelay, &ResetReceiver::shutdownStarted);
    });
    connect(this, &ResetReceiver::fastRestart, this, [this] {
        m_data.resetFast();
        announce(shortDelay, &ResetReceiver::fastRestartStarted);
    });
}

void ResetReceiver::announce(qsizetype ms, void (ResetReceiver::*signal)())
{
    // The timer takes an int: -5 becomes 0, and a value above the int range becomes its maximum
    // instead of wrapping.
    int const delay = static_cast<int>(std::clamp<qsizetype>(ms, 0, std::numeric_limits<int>::max()));
    QTimer::singleShot(delay, this, signal);
}

} // namespace razero::model::tools
