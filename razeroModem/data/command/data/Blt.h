/*
 * Couples Group to the IBlt interface and adds the one parameter that is a choice rather than a
 * string. The three strings are read by reference and changed through setters, and the mode is
 * changed by index.
 */
#pragma once

#include "razeroModem/data/IBlt.h"
#include "razeroModem/data/command/data/Group.h"

#include <memory>

namespace razero_modem::data::command::data {

namespace blt {
class Mode;
}

// The Bluetooth bridge ("blt"). Refused edits are reported on the hub.
class Blt final : public Group, public IBlt
{
public:
    Blt(receiver::Signals& hub, IHelper& helper, IChanges& changes);
    ~Blt() override;

    void setValue(QByteArrayView param, QLatin1String value) override;
    // Also clears the mode, which is held outside Group.
    void clear();

    utils::data::control::IString& passPhrase() override;
    void setPassPhrase(QString const& value) override;
    utils::data::control::IString& pin() override;
    void setPin(QString const& value) override;
    utils::data::control::IString& destName() override;
    void setDestName(QString const& value) override;
    receiver::data::control::IEnum& mode() const override;
    void setMode(qsizetype index) override;

private:
    receiver::Signals& m_hub;
    // Set once in the constructor, so the reference from mode() stays valid as long as this object
    // lives.
    std::unique_ptr<blt::Mode> const m_mode;
};

} // namespace razero_modem::data::command::data
