#pragma once

namespace razero_modem::data {

namespace tools {
class IReset;
}

// The modem's tools.
class ITools
{
public:
    virtual ~ITools() = default;

    virtual tools::IReset& reset() = 0;
};

} // namespace razero_modem::data
