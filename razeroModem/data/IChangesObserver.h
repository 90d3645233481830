#pragma once

namespace razero_modem::data {

// Told whenever the change list added, changed or withdrew an entry.
class IChangesObserver
{
public:
    virtual ~IChangesObserver() = default;

    virtual void dataChanged() = 0;
};

} // namespace razero_modem::data
