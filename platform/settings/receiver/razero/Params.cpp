/*
 * Builds one stored open flag per parameter block, plus the reference station and message
 * sections, and hands them out by reference.
 */
#include "settings/receiver/razero/Params.h"

#include <QDebug>

namespace settings::receiver::razero {

namespace {

// The position here is the number passed to expanded(), so reordering would tie stored flags to
// other blocks; block 3 uses "<group>/rover/expanded".
char const* const blockGroups[Params::blocks] = {
    "antenna", "battery", "bluetooth", "rover", "satellites",
    "serialPort", "tcp", "wifi", "ethernet", "led",
};

} // namespace

Params::Params(Storage& storage, QString const& group)
    : outside_(storage, group + QStringLiteral("/unknown"))
    , refStation_(storage, group + QStringLiteral("/refStation"))
    , messages_(storage, group + QStringLiteral("/messages"))
{
    // ui::Expanded has no default constructor, so the array starts as null pointers and is filled
    // here.
    for (int i = 0; i < blocks; ++i)
        blocks_[i] = std::make_unique<ui::Expanded>(
            storage, group + QLatin1Char('/') + QLatin1String(blockGroups[i]));
}

ui::IExpanded& Params::expanded(int block)
{
    // Checked before the cast, because a negative int would turn into a huge index; 0 to 9 pass.
    if (block < 0 || block >= blocks) {
        qDebug() << "settings: no parameter block" << block;
        return outside_;
    }
    return *blocks_[static_cast<std::size_t>(block)];
}

params::IRefStation& Params::refStation()
{
    return refStation_;
}

params::IMessages& Params::messages()
{
    return messages_;
}

} // namespace settings::receiver::razero
