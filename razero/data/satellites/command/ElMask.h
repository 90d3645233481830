/*
 * Describes the elevation mask parameter by its tag, name, title and value text.
 */
#pragma once

#include "utils/Title.h"

#include <QByteArray>
#include <QString>

namespace razero::data::satellites::command {

// The elevation mask in whole degrees.
struct ElMask
{
    // The satellites::ElMask class recognises the answer to its read by this tag.
    static constexpr char id[] = "ElMask";
    static constexpr char name[] = "EMP";
    static QString title() { return utils::Title::elMask(); }
    static QString value(QByteArray const& body) { return QString::fromUtf8(body); }
};

} // namespace razero::data::satellites::command
