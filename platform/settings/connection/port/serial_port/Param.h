/*
 * Joins a stored text with the fixed list of texts offered for it, so that a choice can be saved
 * as text and still be turned into a position.
 */
#pragma once

#include "settings/Value.h"
#include "settings/connection/port/serial_port/IIndexedParam.h"

namespace settings::connection::port::serial_port {

// A line parameter stored as its chosen text.
class Param final : public IIndexedParam
{
public:
    Param(Storage& storage, QString key, QString defaultText, QStringList choices);

    ISettingValue<QString>& text() override;
    ISettingValue<QString> const& text() const override;
    QStringList choices() const override;
    qsizetype indexOf(QString const& text) const override;

private:
    Value<QString> text_;
    // The order is what indexOf() reports, so reordering the choices changes the index a stored
    // text maps to.
    QStringList const choices_;
};

} // namespace settings::connection::port::serial_port
