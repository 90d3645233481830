/*
 * Keeps the byte counts of a copy and signals each change; steps add up until reset().
 */
#include "razero/model/tools/fw_loader/Progress.h"

namespace razero::model::tools::fw_loader {

void Progress::setSize(qint64 size)
{
    m_size = size;
    emit sizeChanged();
}

void Progress::addStep(qint64 bytes)
{
    m_step += bytes;
    emit stepChanged();
}

void Progress::reset()
{
    // Both counts are cleared before any signal.
    m_size = 0;
    m_step = 0;
    emit sizeChanged();
    emit stepChanged();
    emit finished();
}

} // namespace razero::model::tools::fw_loader
