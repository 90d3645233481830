/*
 * Copies the upload counters into the properties and signals just those that differ.
 */
#include "razeroModem/model/tools/fwLoader/Progress.h"

namespace razero_modem::model::tools::fwLoader {

namespace {

// The member is stored before its signal goes out, so a slot that reads the property gets the new
// value.
template <typename T, typename Signal>
void assign(Progress* self, T& member, T value, Signal signal)
{
    if (member == value)
        return;
    member = value;
    emit(self->*signal)();
}

} // namespace

// The counters change one after another: a slot on curSizeChanged still reads the previous
// fileSize.
void Progress::set(qint64 curSize, qint64 fileSize, int valids, int repeats, int blocks)
{
    assign(this, m_curSize, curSize, &Progress::curSizeChanged);
    assign(this, m_fileSize, fileSize, &Progress::fileSizeChanged);
    assign(this, m_countValids, valids, &Progress::countValidsChanged);
    assign(this, m_countRepeats, repeats, &Progress::countRepeatsChanged);
    assign(this, m_countBlocks, blocks, &Progress::countBlocksChanged);
}

} // namespace razero_modem::model::tools::fwLoader
